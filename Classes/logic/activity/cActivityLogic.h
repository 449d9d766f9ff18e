#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Classes/model/activity/cActivityBig.h"
#include "Classes/net/CoalescedRequest.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"

class cActivityBoss;
class cActivityPlayerBase;
class cActivityPlayerBoss;
class cActivityPlayerPVP;
class cActivityPlayerTower;
class Reply;
struct KxProtocol;

/// A line that the server has the info bar show, with a countdown.
struct stActivityTimeMessage {
    enum class TimeType { None, Relative, Absolute };

    bool active = false;
    TimeType timeType = TimeType::None;
    uint32_t time = 0;  ///< When it ends, by the server's clock.
    std::string message;
};

/// Knows the timed activities and the player's state in the current one, and runs what follows a fight in it.
class cActivityLogic : public engine::Object, public Singleton<cActivityLogic> {
public:
    /// Is given the activity's id.
    using InfoCallback = engine::Callback<int>;

    cActivityLogic();
    ~cActivityLogic() override;

    void RegisterListen();
    void UnRegisterListen();
    /// At logout.
    void ClearData();

    // What is known. Each of these may be null, and is good until the next reply.
    cActivityBig* GetCurrentActivity() const { return m_current; }
    cActivity* GetActivity(int activityId) const;
    cActivityBig* GetScoredActivity(int activityId) const;
    cActivityPlayerBase* GetActivityPlayer() const { return m_player.get(); }
    /// That of a tower or of a boss hunt.
    cActivityPlayerTower* towerState() const;
    cActivityPlayerBoss* bossState() const;
    cActivityPlayerPVP* pvpState() const;
    cActivityBoss* GetBossByQueueId(int queueId) const;
    const stActivityTimeMessage* timedMessage() const { return m_timedMessage ? &*m_timedMessage : nullptr; }

    bool isRunning() const { return m_current && m_current->isRunning(); }
    eActivityKind currentKind() const { return m_current ? m_current->kind : eActivityKind::None; }
    /// Whether the running activity has a map of its own.
    bool IsActivityMapValid() const { return isRunning() && m_current->mapType == eActivityMapType::OwnMap; }
    bool IsActivityPVPValid() const { return isRunning() && currentKind() == eActivityKind::GroupPvP; }
    bool IsActivityFriendValid() const { return isRunning() && towerState(); }
    bool IsActivityCanFight() const;
    /// Activities open once the player is past the first section of the map.
    bool IsCanRequestActivity() const;
    bool IsInActivityMap() const;
    bool IsCurrentActivityEliteCard(uint32_t cardKind) const { return m_current && m_current->IsEliteCard(cardKind); }
    /// The number on the map's boss button.
    int GetBossShowCount() const;
    bool IsActivityFriend(int playerId) const;
    static std::unique_ptr<cActivityPlayerBase> CreateActivityPlayer(const cActivityBig* activity);

    // Requests
    void RequestCurrentActivity();
    /// Calls back as soon as the activity is known, which may be at once.
    bool RequestActivityInfo(int activityId, const InfoCallback& onKnown);
    void RequestActivityScoreReward(int activityId);
    void RequestPlayerScore();
    void RefleshActivityRank(int activityId);
    void RefleshMyActivityRank(int activityId);
    /// Asks for what the data page of the current kind shows.
    void RequestActivityData();
    void RequestActivityFriend();
    void RequestGetShareScore();
    void RequestPVPGroup();

    // The boss hunt
    void RequestBossList();
    /// By the row of the boss list.
    void RequestBossInfo(int row);
    /// The reply releases one hold of the map's wait.
    void RequestBossInfoByQueueId(int queueId);
    void RequestBossChallengerByQueueId(int queueId);
    void RequestBossReward(int bossId);
    void RequestBossHelper(int queueId);
    void RequestBossFightWinReward(int queueId);
    void RequestBossFight(int queueId, bool fullPower);
    void RemoveBossInfoByQueueId(int queueId);
    void RequestBossRemoveByQueueId(int queueId) { RemoveBossInfoByQueueId(queueId); }
    void SetCurrentFightBossId(int queueId);

    // What happens on the map
    bool DealWithEnterActivityMap();
    /// True when a time rift opens, which starts the fight itself.
    bool DealWithFightEvent(Json battle) { return CheckMapTimeRift(battle); }
    bool DealActivityBossEvent(Json boss);
    void DealWithFightOver(int = 0);

    /// Takes in the server's activities, and picks the current one.
    void ReceiveCurrentActivity(Json msg);
    bool DealWithActivityOver(bool mapSceneOnly);

    /// What the popups on the screen are for, which decides what follows them.
    enum class RewardKind {
        TowerFight = 1,
        PvPFight,
        ScoreAward,
        BossFight,
        BossKillScore,
        BossKill,
        ShareScore,
        None
    };
    void RewardShowCallBack(RewardKind kind);

private:
    bool AddActivity(Json json);
    Json takeInList(Json list);
    void announceStart();
    void CheckTime(float seconds);
    bool CheckMapTimeRift(Json battle);
    void ShowReward(Json reward, RewardKind kind);
    void ActivityScoreArrivalOver();
    void finishBossFight();
    void recountBosses();

    void OnSocketListen(const KxProtocol& message);
    void onActivityState(Json state);
    void onTimedMessage(Json json);

    // Replies. The id is the one that the request's tag carries.
    void onActivityList(const Reply& reply);
    void onActivity(const Reply& reply);
    void onScoreAwards(const Reply& reply);
    void onPlayerScore(const Reply& reply);
    void onFightScore(const Reply& reply);
    void onRanks(const Reply& reply);
    void onFriends(const Reply& reply);
    void onShareScore(const Reply& reply);
    void onGroup(const Reply& reply);
    void onBossInfo(const Reply& reply);
    void onChallengers(const Reply& reply);
    void onBossRewards(const Reply& reply);
    void onBossList(const Reply& reply);
    void onHelpCandidates(const Reply& reply);
    void onKillReward(const Reply& reply);
    void onBossBattle(const Reply& reply);

    /// The server has announced a start, and the list that tells of it is awaited.
    bool m_started = false;
    /// Starts pushed in a burst ask for the list once, and once more if one came while it was on its way.
    CoalescedRequest m_listRequest;
    std::map<int, std::unique_ptr<cActivity>> m_activities;
    std::map<int, InfoCallback> m_waitingForInfo;
    cActivityBig* m_current = nullptr;
    std::unique_ptr<cActivityPlayerBase> m_player;
    std::optional<stActivityTimeMessage> m_timedMessage;
    /// Shown after the score that came with it.
    JsonDocument m_killReward;
    RewardKind m_pendingReward = RewardKind::None;
};
