/*
 * Manages the list of bosses in a boss hunt and the calls for help shown below it. Bosses enter
 * through AddBossInfoWithJson, whether one by one or as a whole list; later replies find their
 * boss by id and fill in challengers, helpers or rewards. A reply for a boss that is not in the
 * list is ignored. The friends come from the tower base class, which also decides whether a finder
 * is a friend.
 */
#include "Classes/model/activity/cActivityPlayerBoss.h"

#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"

void cActivityPlayerBoss::ClearData() {
    cActivityPlayerTower::ClearData();
    currentQueueId = 0;
    bosses.clear();
}

bool cActivityPlayerBoss::CheckTime(float seconds) {
    // The base class returns false when there is no activity, and then no boss counts down.
    if (!cActivityPlayerTower::CheckTime(seconds)) return false;
    for (cActivityBoss& boss : bosses) boss.CheckBossTime();
    return true;
}

void cActivityPlayerBoss::ClearCacheData() {
    cActivityPlayerTower::ClearCacheData();
    bosses.clear();
    helpRequests.clear();
}

void cActivityPlayerBoss::UpdateBossWithJson(Json msg) {
    // The bosses are built afresh, so challengers, helpers and rewards loaded for the old ones go
    // with them.
    bosses.clear();
    for (const Json json : firstElements(msg["bossInfo"], kMostBosses, "bosses")) AddBossInfoWithJson(json);
}

void cActivityPlayerBoss::UpdateBossRequestWithJson(Json msg) {
    helpRequests = loadCarryingOver<stActivityBossRequest>(msg["requestInfo"], kMostRankRows, "calls for help");
}

cActivityBoss* cActivityPlayerBoss::AddBossInfoWithJson(Json json) {
    if (json.isNull()) return nullptr;
    const int queueId = json["queueId"].integer();
    // The boss gets a row of its own, so its call must not show as a second one.
    eraseRecord(helpRequests, &stActivityBossRequest::queueId, queueId);
    cActivityBoss* boss = GetActivityBossByQueueId(queueId);
    // Only a new boss is refused: with 30 in the list, one that is already there is still updated.
    if (!boss && bosses.size() >= kMostBosses) {
        engine::log("bosses: already %zu, so boss %d is left out", bosses.size(), queueId);
        return nullptr;
    }
    // Growing the vector can move the bosses, which makes pointers from earlier calls invalid.
    if (!boss) boss = &bosses.emplace_back();
    boss->UpdateBaseData(json);
    // Reads the "mvp" part of the same JSON, so the fighters on show are in place before a
    // challenger list is graded.
    boss->UpdateShowChallenger(json);
    return boss;
}

void cActivityPlayerBoss::UpdateBossChallengerInfoWithJson(int queueId, Json array) {
    if (cActivityBoss* boss = GetActivityBossByQueueId(queueId)) boss->UpdateChallenger(array);
}

void cActivityPlayerBoss::UpdateBossForHelpWithJson(int queueId, Json array) {
    if (cActivityBoss* boss = GetActivityBossByQueueId(queueId)) boss->UpdateForHelper(array);
}

// Rewards belong to the kind of boss, so the lookup uses bossId and not the queue id as in the two
// methods above.
void cActivityPlayerBoss::UpdateBossRewardWithJson(int bossId, Json array) {
    if (cActivityBoss* boss = GetActivityBossById(bossId)) boss->UpdateReward(array);
}

void cActivityPlayerBoss::RemoveBossInfoByQueueId(int queueId) {
    eraseRecord(bosses, &cActivityBoss::queueId, queueId);
}

// With 3 bosses, row 3 is call 0 and row 4 is call 1. Row 2 gives index -1, for which
// GetRequestInfo returns null.
const stActivityBossRequest* cActivityPlayerBoss::requestInRow(int row) const {
    return GetRequestInfo(row - static_cast<int>(bosses.size()));
}

cActivityBoss* cActivityPlayerBoss::GetActivityBossById(int bossId) {
    return findRecord(bosses, &cActivityBoss::bossId, bossId);
}

cActivityBoss* cActivityPlayerBoss::GetActivityBossByQueueId(int queueId) {
    return findRecord(bosses, &cActivityBoss::queueId, queueId);
}

eBossFinder cActivityPlayerBoss::GetBossFoundType(int queueId) {
    const cActivityBoss* boss = GetActivityBossByQueueId(queueId);
    // finderId is 0 until it has been read, so a player id of 0 would match it and pass for the
    // finder.
    if (!boss || g_GetPlayerId() == 0) return eBossFinder::Unknown;
    if (boss->finderId == g_GetPlayerId()) return eBossFinder::Player;
    // Looks only at the friends loaded for this activity; while that list is empty, any other
    // finder is a Stranger.
    return IsActivitFriend(boss->finderId) ? eBossFinder::Friend : eBossFinder::Stranger;
}
