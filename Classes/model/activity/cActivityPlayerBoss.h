#pragma once

#include "Classes/model/activity/cActivityBoss.h"
#include "Classes/model/activity/cActivityPlayerTower.h"

/// Who found a boss.
enum class eBossFinder { Player, Friend, Stranger, Unknown };

/// The player's state in a boss hunt: besides the friends, the bosses and the calls for help.
/// A pointer to a boss is good until the list changes: pages keep the queue id.
class cActivityPlayerBoss : public cActivityPlayerTower {
public:
    /// The most bosses kept, each a row of the boss list: one found beyond them is left out, with a line in the log.
    static constexpr std::size_t kMostBosses = 30;

    std::vector<cActivityBoss> bosses;
    std::vector<stActivityBossRequest> helpRequests;
    /// The boss that is being found, fought or paid out; 0 for none.
    int currentQueueId = 0;
    /// The number on the map's boss button.
    int bossCount = 0;

    using cActivityPlayerTower::cActivityPlayerTower;

    void ClearData() override;
    bool CheckTime(float seconds) override;
    void ClearCacheData() override;

    void UpdateBossWithJson(Json msg);
    void UpdateBossRequestWithJson(Json msg);
    /// Adds or updates a boss, and drops the call for help with it.
    cActivityBoss* AddBossInfoWithJson(Json json);
    void UpdateBossChallengerInfoWithJson(int queueId, Json array);
    void UpdateBossForHelpWithJson(int queueId, Json array);
    void UpdateBossRewardWithJson(int bossId, Json array);
    void RemoveBossInfoByQueueId(int queueId);

    /// The boss list has a row for each boss, and then one for each call for help.
    int rowCount() const { return static_cast<int>(bosses.size() + helpRequests.size()); }
    const stActivityBossRequest* requestInRow(int row) const;
    cActivityBoss* GetBossInfo(int index) { return recordAt(bosses, index); }
    const stActivityBossRequest* GetRequestInfo(int index) const { return recordAt(helpRequests, index); }
    cActivityBoss* GetActivityBossById(int bossId);
    cActivityBoss* GetActivityBoss(int bossId) { return GetActivityBossById(bossId); }
    cActivityBoss* GetActivityBossByQueueId(int queueId);
    eBossFinder GetBossFoundType(int queueId);
};
