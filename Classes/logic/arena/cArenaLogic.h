#pragma once

#include <vector>

#include "Classes/model/arena/ArenaRecords.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

class iHttpCmd;

/// The money that a player must have before a challenge is bought or a cool-down cleared, whatever either costs.
inline constexpr int c_uiAddChallengeCountCostCoin = 20;
/// From this many challenges on, buying another needs a second thought.
inline constexpr int c_uiChallengeMaxCount = 15;

enum class eArenaCheck { Allowed, NoRival, MoneyShort, NoChallenges, CoolingDown, ChallengesAtMax, NoDeployment };

/// The arena: a ladder of players who challenge one another for their ranks. Entries are good until the next reply.
class cArenaLogic : public engine::Object, public Singleton<cArenaLogic> {
public:
    const tagArenaInfo& info() const { return m_info; }
    /// Whether the server has told the player's own info since the login; until then `info` holds no figure of theirs.
    bool infoKnown() const { return m_infoKnown; }
    int challengerCount() const { return static_cast<int>(m_challengers.size()); }
    int topRankCount() const { return static_cast<int>(m_topRanks.size()); }
    int luckRankCount() const { return static_cast<int>(m_luckRanks.size()); }
    const tagArenaPlayerData* GetChallengerData(int index) const;
    const tagArenaPlayerData* GetRankPlayerData(int index) const;
    const tagArenaLuckRank* GetLuckRankData(int index) const;
    const tagArenaLuckRank* GetLuckRankData(const tagArenaPlayerData& entry) const;
    bool IsHaveLuckRank(const tagArenaPlayerData& entry) const { return GetLuckRankData(entry) != nullptr; }
    /// Among the challengers; their count when the player is not one of them.
    int GetPlayerSelfIndex() const;
    static int GetRenownNum();
    int GetNeedCoinByResetChallengeCD() const;
    /// Never negative.
    int64_t secondsToReward() const;

    // Checks
    static bool IsHaveEnoughLevel();
    /// Whether the cool-down is over.
    bool IsChallengeValid() const;
    static bool IsArenaPlayerSelf(const tagArenaPlayerData& entry);
    eArenaCheck IsCanChallengePlayer(const tagArenaPlayerData* entry) const;
    static eArenaCheck IsCanRefreshChallengingCD();
    eArenaCheck IsCanAddChallengingTimes(bool checkMax) const;

    // Requests. Those with a check are sent only when it allows.
    void RequestChallengersRank();
    void RequestChallengersList();
    /// Unless forced, asks only while there are none.
    void RequestLuckRank(bool force);
    void RequestPlayerData();
    eArenaCheck RequestAddChallengingTimes(bool checkMax);
    eArenaCheck RequestResetChallengingCD();
    eArenaCheck RequestChallengePlayer(const tagArenaPlayerData* entry, int deploymentIndex);
    eArenaCheck RequestChallengePlayer(int challengerIndex, int deploymentIndex);
    void RequestArenaChellangeResult();

    /// The rewards are asked for once the main scene is back, so that they show there.
    void FightEndCallBack(int battleId, bool lost);
    static void RefreshView();
    /// Forgets the player, and whatever was still to be asked for them.
    void ClearData();

private:
    enum class Kind { TopRanks, Challengers, LuckRanks, PlayerData, AddChallenge, ClearCoolDown, Rewards };

    /// What the timer has yet to do.
    struct Pending {
        bool fightResult = false;
        bool rewardReset = false;
        bool infoRefresh = false;
    };

    void submit(iHttpCmd* command, Kind kind, engine::Callback<Json> onPayload);
    template <class Record>
    void requestList(iHttpCmd* command, Kind kind, std::vector<Record>& list);
    void onPlayerData(Json msg);
    void onChallengeAdded(Json msg);
    void onCoolDownCleared(Json msg);
    void GainChallengingReward(Json msg);

    void OnTimer();
    void CheckDealWithFightResult();
    void CheckChallengingCD();
    void CheckRewardCD();
    void CheckNeedRequest();
    void DealWithRewardReset();

    Pending m_pending;
    int m_battleId = 0;
    std::vector<tagArenaLuckRank> m_luckRanks;
    std::vector<tagArenaPlayerData> m_challengers;
    std::vector<tagArenaPlayerData> m_topRanks;
    /// Without a rank until the server has told one.
    tagArenaInfo m_info{.rank = -1};
    bool m_infoKnown = false;
};
