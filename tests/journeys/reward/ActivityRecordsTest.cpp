/*
 * Feeds JSON replies straight into the activity models, without a server or a screen, and reads
 * the results back. The replies are uneven on purpose, with nulls, empty objects and left-out
 * fields, to pin down what each model keeps, drops or fills in. Several tests apply updates one
 * after another to the same object, so the order of the calls is part of what they check. Some
 * also set the global player id or server time first, because the models measure against them.
 */
#include <gtest/gtest.h>

#include "Classes/model/GameData.h"
#include "Classes/model/activity/cActivityBig.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/model/activity/cActivityPlayerPVP.h"

namespace {

JsonDocument json(const char* text) {
    return JsonDocument::parse(text);
}

TEST(ActivityRecords, ScoreAwardsAreFlattenedAndTheNextGoalFollowsTheScore) {
    cActivityBig activity;
    activity.UpdateWithJson(json(R"({"status": 1, "elite": [7, null]})").root());
    activity.UpdateScoreAwardWithJson(json(R"([
        {"score": 100, "isShow": 1, "socreReward": [{"type": 3, "icon": 5, "name": "Coins", "num": 9}]},
        {"score": 150}, null,
        {"score": 200, "socreReward": [null, {"type": 1}]},
        {"score": 250, "isShow": 0, "socreReward": [{}]},
        {"score": 300, "isShow": 1, "socreReward": [{}]}])")
                                          .root());
    // A second list, even an empty one, must leave the awards of the first untouched.
    activity.UpdateScoreAwardWithJson(json("[]").root());
    ASSERT_EQ(activity.GetScoreAwardCount(), 4) << "only the first reply is read";
    EXPECT_EQ(activity.GetScordAward(0)->icon, 101);
    EXPECT_EQ(activity.GetScordAward(1)->name, "Coins");
    EXPECT_FALSE(activity.GetScordAward(4));

    const struct {
        // A goal must lie above the score, so 100 already leads on to 200. The award at 150 has no
        // rewards and the one at 250 is marked as not shown, so neither becomes a goal, and from
        // 300 on the last goal stays. The index counts the awards the score has passed: 300 gives
        // 3, and 301 gives 4, one beyond the last.
        int score, goal, index;
    } cases[] = {{0, 100, 0}, {100, 200, 0}, {200, 300, 1}, {300, 300, 3}, {301, 300, 4}};
    for (const auto& each : cases) {
        activity.SetPlayerScore(each.score);
        EXPECT_EQ(activity.GetPlayerNextAward()->score, each.goal) << each.score;
        EXPECT_EQ(activity.GetCurrentScoreRewardIndex(), each.index) << each.score;
    }
    EXPECT_TRUE(activity.IsEliteCard(7));
    // An activity that is over has no next goal and no elite cards, though its data is still
    // there.
    activity.status = eActivityStatus::Over;
    EXPECT_FALSE(activity.GetPlayerNextAward());
    EXPECT_FALSE(activity.IsEliteCard(7));
}

TEST(ActivityRecords, ABossGradesItsChallengersAndFleesWhenItsTimeIsUp) {
    cActivityBoss boss;
    const auto info = json(R"({"status": 0, "fleeTime": 2, "hp": 309, "maxHp": 1000, "dareNum": 5, "mvp": [
        {"type": 2, "id": 1}, {"type": 2, "id": 2}, {"type": 3, "id": 3}, {"type": 4}, {"type": 0}, {"type": -1}, {}]})");
    boss.UpdateBaseData(info.root());
    boss.UpdateShowChallenger(info.root());
    // 309 of 1000 is 30.9 percent, which is cut to 30 and not rounded up.
    EXPECT_EQ(boss.GetBossBloodPercent(), 30);
    ASSERT_EQ(boss.challengers.size(), 5u);
    EXPECT_EQ(boss.GetChallenger(4)->name, "");
    EXPECT_FALSE(boss.GetPlayerChallenger());

    boss.UpdateChallenger(json(R"([{"playerId": 1, "hp": 40}, {"playerId": 2}, {"playerId": 3}])").root());
    // Players 1 and 2 are both named with type 2, and the later entry wins: player 2 is the best,
    // and player 1 falls back to the others.
    EXPECT_EQ(boss.GetChallenger(0)->grade, eChallengerGrade::Other);
    EXPECT_EQ(boss.GetChallenger(1)->grade, eChallengerGrade::Best);
    EXPECT_EQ(boss.GetChallenger(2)->grade, eChallengerGrade::LastHitter);
    EXPECT_EQ(boss.GetChallenger(2)->damage, 40);

    // Each call takes one step off the fleeTime of 2, so the boss lives through the first and
    // flees at the second.
    boss.CheckBossTime();
    EXPECT_EQ(boss.status, eBossStatus::Alive);
    boss.CheckBossTime();
    EXPECT_EQ(boss.status, eBossStatus::Fled);

    // A negative number of challengers leaves an empty list, and a reply without hit points gives
    // 0 percent.
    boss.UpdateBaseData(json(R"({"dareNum": -3})").root());
    EXPECT_TRUE(boss.challengers.empty());
    EXPECT_EQ(boss.GetBossBloodPercent(), 0);

    boss.UpdateReward(
        json(R"([{"name": "Lost"}, {"reward": [{}]}, {"name": "Gold", "reward": []}, {"reward": []}])").root());
    ASSERT_EQ(boss.rewards.size(), 3u);
    EXPECT_EQ(boss.GetBossReward(0)->name, "") << "a tier without rewards names nothing";
    EXPECT_EQ(boss.GetBossReward(2)->name, "Gold");
}

TEST(ActivityRecords, ABossTakesThePlaceOfTheCallForHelpWithIt) {
    // Set first, because the finder of a boss is judged by it: findId 1 is the player, and 5 is in
    // the list of friends.
    g_GetPlayerData()->playerId = 1;
    const cActivityBig activity;
    cActivityPlayerBoss state(&activity);
    state.UpdateWithJson(
        json(R"({"friends": {"friends": [{"playerId": 4, "name": "Wren"}, {"playerId": 5}]}})").root());
    const auto list =
        json(R"({"bossInfo": [{"queueId": 7, "findId": 1}], "requestInfo": [{"queueId": 7}, {"queueId": 9}]})");
    state.UpdateBossWithJson(list.root());
    state.UpdateBossRequestWithJson(list.root());
    // One row is neither a boss nor a request. Request 7 gave way to its boss, so one boss and
    // that row put request 9 in row 2. After the exchange below, two bosses and the same row make
    // 3 again.
    EXPECT_EQ(state.requestInRow(2)->queueId, 9);
    EXPECT_FALSE(state.requestInRow(0));

    state.AddBossInfoWithJson(json(R"({"queueId": 9, "findId": 5})").root());
    EXPECT_EQ(state.bosses.size(), 2u);
    EXPECT_EQ(state.rowCount(), 3);
    EXPECT_EQ(state.GetBossFoundType(7), eBossFinder::Player);
    EXPECT_EQ(state.GetBossFoundType(9), eBossFinder::Friend);

    // The shorter list drops friend 5, so the boss that this friend found now counts as a
    // stranger's.
    state.UpdateMapFriendWithJson(json(R"({"friends": [{"score": 3}]})").root());
    EXPECT_EQ(state.GetActivityFriend(0)->name, "Wren") << "an entry keeps what the reply leaves out";
    EXPECT_EQ(state.GetBossFoundType(9), eBossFinder::Stranger);
}

TEST(ActivityRecords, AGroupFinishesOneStepAfterItsCountdown) {
    GameData::getInstance()->serverTime = 1000;
    // At server time 1000, an end at 1010 leaves ten seconds. Ten steps use them up and the
    // eleventh finishes the group. An end that is left out or already past leaves nothing to
    // count, so the first step finishes it.
    const std::pair<const char*, int> cases[] = {{R"({"groupState": 2, "endTime": 1010})", 11},
                                                 {R"({"groupState": 2})", 1},
                                                 {R"({"groupState": 2, "endTime": 5})", 1}};
    for (const auto& [reply, expectedSteps] : cases) {
        cActivityPlayerPVP state(nullptr);
        state.UpdateGrouperWithJson(json(reply).root());
        int steps = 0;
        // The limit of 100 steps makes a group that never finishes fail the test, where it would
        // otherwise run without end.
        for (; state.groupState == eGroupState::InGroup && steps < 100; ++steps) state.CheckTime(1);
        EXPECT_EQ(steps, expectedSteps) << reply;
        EXPECT_EQ(state.groupState, eGroupState::Finished);
    }
}

}  // namespace
