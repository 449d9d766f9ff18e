/*
 * Plays the boss hunt through the client's own screens and compares what they show with the
 * sandbox server. Each test starts a round before it joins, as the login is what brings the
 * activity to the client. From there the path is the map, a boss met or picked from the list, and
 * a fight or a retreat. Time passes by moving the server's clock, and the help of others is read
 * from the server.
 */
#include "Classes/model/activity/cActivityBoss.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "tests/journeys/activity/ActivityJourney.h"

namespace {

class BossHunt : public ActivityJourney {
public:
    // Ends with the boss's window open and nothing struck yet, so the caller can either fight or
    // close it.
    void meetBoss() {
        awaitRound(sandbox::ActivityKind::BossHunt);
        join();
        setOff();
        tap(kWalk);
        waitForText("A boss blocks your way!");
        look("boss-found");
        waitForWidget("normalfightButton");
    }
    /// Closes the popups of a reward until a widget shows.
    void acceptUntil(const std::string& widget) {
        playUntil([&] { return sees(widget); }, widget);
    }
    // Needs the map on screen, as its button opens the list. The text may be any words in the row,
    // such as the boss's name or the call for help.
    void openFromList(const std::string& text) {
        tap(kDataButton);
        tapText(text);
        waitForWidget("hpLabelAtlas");
    }
};

TEST_F(BossHunt, ABossIsFoughtOthersFinishItAndTheKillIsPaid) {
    meetBoss();
    EXPECT_TRUE(sees("nullPanel"));
    look("boss-fresh");
    tap("rewardtButton");
    waitForText("Every fighter");
    look("boss-rewards");
    tap("bossrewardPanel/Button");

    tap("normalfightButton");
    fight();
    EXPECT_EQ(server().player("veteran").energy.value, 2);
    waitForText("Damage to the boss");
    EXPECT_EQ(textOf("numLabel2"), std::to_string(scoreOnServer()) + " pts");
    tap("confirmButton");
    acceptUntil("sendTextButton");
    look("boss-call");
    tap("sendTextButton");
    waitForText("Your damage");
    look("boss-wounded");
    tap("closeButton");

    const int rival = server().player("rival").id;
    // The rival has no client here, so the service is asked directly; the veteran's name in the
    // answer shows that the call arrived.
    EXPECT_THAT(server().call("activityBossService", "getMyBossListByPid", {rival}),
                testing::HasSubstr(R"("name":"Veteran")"));
    // The veteran does not strike again: within this minute the others finish the boss.
    server().advanceTime(60);
    tap(kDataButton);
    waitForText("calls for your help");
    look("boss-list");
    EXPECT_TRUE(seesText("Defeated"));
    tapText("Crimson Ogre");
    waitForWidget("winlogo");
    EXPECT_FALSE(waitForWidget("leftButton")->isTouchEnabled());
    tap("rightButton");
    wait(1);
    EXPECT_TRUE(waitForWidget("leftButton")->isTouchEnabled());
    look("boss-killed");
    EXPECT_EQ(textOf("challengertButton"), "3");
    tap("challengertButton");
    waitForText("MVP");
    look("boss-challengers");
    tap("bosschallengePanel/backButton");

    tap("confirmButton");
    waitForText("You found it");
    look("boss-score");
    tap("confirmButton");
    // A count of 1 is what a fresh round shows too, so the paid boss has left the list and the
    // friend's call remains.
    playUntil([] { return seesText("Spark Tea") && logic().GetBossShowCount() == 1; }, "the kill reward");
    const sandbox::Player player = server().player("veteran");
    EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
    EXPECT_EQ(g_GetBackpack()->countOf(8), player.propCount(8));
    EXPECT_EQ(textOf("infoshowPanel/numLabel"), std::to_string(scoreOnServer()));
}

TEST_F(BossHunt, ACallIsAnsweredWithFullPowerAfterAPropRestoresTheEnergy) {
    awaitRound(sandbox::ActivityKind::BossHunt);
    // Arranged before the login, so that the client starts with the same low energy as the server.
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& player) { player.energy = {2, game.now()}; });
    join();
    setOff();
    EXPECT_EQ(textOf("bossnumLabelAtlas"), "1");
    openFromList("calls for your help");
    EXPECT_TRUE(sees("redbloodLoadingBar"));

    tap("bestfightButton");
    waitForNode<UseGoodsLayer>();
    tap("use1Button");
    // The prop may ask through this button first. Either way no second tap on the fight button
    // follows, as using the prop leads straight into the battle.
    if (sees("useBtn")) tap("useBtn");
    fight();
    EXPECT_EQ(lastRequest("battleBossHandel").back(), "1");
    EXPECT_EQ(server().player("veteran").energy.value, 0);
    tap("confirmButton");
    acceptUntil("winlogo");
    EXPECT_TRUE(seesText("Your share of the spoils"));
}

TEST_F(BossHunt, ABossThatIsLeftAloneFleesAndLeavesTheList) {
    meetBoss();
    tap("closeButton");
    EXPECT_EQ(logic().GetBossShowCount(), 2);
    // Less than a minute is then left: the minutes read 00, and the boss flees while the window is
    // open.
    server().advanceTime(590);
    openFromList("Crimson Ogre");
    EXPECT_EQ(textOf("minuteLabelAtlas"), "00");
    waitForWidget("runedlogo");
    look("boss-fled");
    tap("closeButton");
    EXPECT_FALSE(seesText("Crimson Ogre"));

    // Counted again because the fled boss has gone; the push must add one row to what is left.
    const int rows = logic().GetBossShowCount();
    server().push(server().player("veteran").id, R"({"type": 6})");
    receivePushes();
    EXPECT_EQ(logic().GetBossShowCount(), rows + 1);

    tap("friendButton");
    EXPECT_TRUE(sees("getButton"));
    tap(kBesideTheWindow);
    EXPECT_FALSE(sees("friendButton"));
}

}  // namespace
