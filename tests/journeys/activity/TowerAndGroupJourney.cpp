/*
 * Plays the two other kinds of round, the tower and the group contest, on the plain activity
 * fixture under two suite names. Friendships, points and unlocked scenes are arranged on the
 * server before the login, and the client is then played until its labels show them. Points given
 * later reach the client only through a refresh, so the tests wait for that or start it
 * themselves.
 */
#include "tests/journeys/activity/ActivityJourney.h"

namespace {

using Tower = ActivityJourney;
using Group = ActivityJourney;

TEST_F(Tower, ARiftLeadsIntoAFightWhoseScoreAFriendAddsTo) {
    awaitRound(sandbox::ActivityKind::Tower);
    const int veteran = server().player("veteran").id;
    const int rival = server().player("rival").id;
    // A friendship takes both sides: the veteran asks and the rival agrees, so the two ids change
    // places in the second call.
    server().call("activityFriendService", "createAtivityFriend", {veteran, rival, round.id});
    server().call("activityFriendService", "agreeActivityFriend", {rival, veteran, round.id});
    join();
    setOff();
    walk();
    tap(kWalk);
    // The map is held while the rift opens, and only in that short time can the picture be taken.
    waitFor([] { return map().IsWaitExternal(); }, "the rift to open");
    look("rift");
    waitForText("rift", 5);
    fight();

    waitForText("Enemies defeated");
    EXPECT_EQ(textOf("numLabel2"), "240 pts") << "three enemies, doubled";
    EXPECT_TRUE(seesText("20%"));
    look("tower-score");
    tap("confirmButton");
    waitForText("You have reached 100 points!");
    tap("Middle_Sure_TextBtn");
    EXPECT_EQ(g_GetPlayerData()->gold, server().player("veteran").gold);
    EXPECT_EQ(textOf("infoshowPanel/numLabel"), "240");
    EXPECT_EQ(textOf("num3Label"), "60");
    EXPECT_TRUE(sees("tipshowPanel"));
    look("bar");
    tap("clikPanel");
    EXPECT_FALSE(sees("nextrewardPanel"));
    look("bar-folded");

    // A fifth of the rival's 250 points comes to the veteran: the 50 are added to 240 once they
    // are collected, which makes 290.
    server().arrange("rival",
                     [](sandbox::Game& game, sandbox::Player& player) { addActivityScore(game, player, 250); });
    tap(kDataButton);
    waitForText("Shared 50");
    EXPECT_TRUE(sees("hint"));
    look("tower-friends");
    tap("getButton");
    waitForText("brought you 50 points");
    EXPECT_FALSE(sees("hint"));
    waitFor([] { return logic().GetCurrentActivity()->playerScore == 290; }, "the new score");
    EXPECT_EQ(scoreOnServer(), 290);

    tapText("Search");
    EXPECT_EQ(server().requests("allowAddActivityFriendList").size(), 1u);
}

TEST_F(Tower, AnEmptyRewardStillRefreshesTheScore) {
    awaitRound(sandbox::ActivityKind::Tower);
    join();
    setOff();
    // No battle is played. The points exist only on the server until DealWithFightOver asks for
    // the result, and the bar must show them although the reward holds nothing to display.
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& player) {
        scoreFight(game, player, 30, {{"type", 9}});
    });
    logic().DealWithFightOver();
    settle();
    EXPECT_EQ(textOf("infoshowPanel/numLabel"), "30");
}

TEST_F(Group, ThePlayerEarnsATitleJoinsAGroupAndSeesItFinish) {
    awaitRound(sandbox::ActivityKind::GroupPvP);
    // Set at 70 points, the veteran lacks 30 of the 100 that the first title needs, as the text
    // below says.
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& player) {
        unlockScene(game, player, 0x20101);
        addActivityScore(game, player, 70);
    });
    join();
    setOff();
    tap(kDataButton);
    waitForText("Earn 30 more points to become a Knight");
    // Without a group there is no score to show yet, only dashes.
    EXPECT_EQ(textOf("todaypointLabel"), "Score: --");
    look("group-waiting");
    tap("yesterdayTextButton");
    waitForText("a great result");
    tap(kBesideTheWindow);

    playUntil([] { return sees("jiachengLabelAtlas"); }, "a title");
    EXPECT_EQ(textOf("jiachengLabelAtlas"), "1.05");
    look("title");
    tap("confirmButton");
    waitForText("You have reached 100 points!");
    tap("Middle_Sure_TextBtn");

    // Leaves room for the three waits below, 140 seconds at most, so the group finishes while the
    // round itself still runs.
    server().setTime(round.end() - 170);
    waitForWidget("tipshowPanel", 40);
    // The last call comes at once; the client's clock, which times the group, leaps with the next heartbeat.
    waitFor([this] { return g_GetServerTime() >= round.end() - 170; }, "the next heartbeat", 40);
    tap(kDataButton);
    waitForText("Isolde");
    EXPECT_EQ(textOf("todaypointLabel"), "Score: " + std::to_string(scoreOnServer()));
    look("group");
    waitForText("Your group has finished", 60);
    EXPECT_FALSE(sees("teamtimeLabel"));
}

}  // namespace
