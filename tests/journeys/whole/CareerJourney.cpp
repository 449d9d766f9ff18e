/*
 * Takes one player from the tutorial through the market, the arena and the peach garden, then logs
 * out and in once more. Between the stages the player is logged out and raised on the server to
 * the level that opens the next feature. Lessons that come up on the way are followed, and the
 * client's figures are compared with the server's after returns to the hub, so a fault in one
 * stage shows before the next begins.
 */
#include "Classes/view/hub/LevelGate.h"
#include "sandbox/domain/Cards.h"
#include "tests/journeys/newcomer/NewcomerJourney.h"

namespace {

/// One player's whole life in one process, so that each feature meets what the ones before it have left.
class Career : public NewcomerJourney {
protected:
    /// A whole career takes the server's clock a long way.
    Career() { startEarlyInADay(); }

    sandbox::Player ann() { return server().player("ann"); }

    void playTutorial() {
        watchVideo("ann");
        followStep();
        createHero("Annwyn");
        playToStep("24:0");
        followGuide();
    }

    void clearAScene() {
        const int expBefore = ann().hero().exp;
        const int levelBefore = ann().hero().level;
        go("adventureBtn");
        go("enter_Button");
        go("adventure");
        waitForGround();
        playGuidedUntil([] { return sees("back_Button"); }, "the end of the scene");
        // Pairs compare the level first. Experience may start afresh at a new level, so level 2
        // with 10 still beats level 1 with 90.
        EXPECT_GT(std::pair(ann().hero().level, ann().hero().exp), std::pair(levelBefore, expBefore));
        followLessons();
        goHome();
    }

    void followLessons() {
        wait(1);
        if (overlay()) followGuide();
    }

    /// Taps, and sits through any lesson that this brings up.
    void go(const std::string& widget) {
        tap(widget);
        followLessons();
    }

    /// From wherever a lesson has led.
    void goHome() {
        // One pass in this order: a way out that leads to a screen with a later one in the list is
        // followed further.
        for (const char* wayOut : {"back_Button", "tbCancel", "BackBt", "homeBtn"}) {
            if (sees(wayOut)) go(wayOut);
        }
        expectInStep();
    }

    /// Logs out, skips the weeks of adventuring that this level takes, and logs in again.
    void returnAtLevel(int level) {
        go("moreBtn");
        go("setBtn");
        tap("escaccount");
        // Experience is given in portions of 100 until the level is reached, and not at all when
        // the player is there already.
        server().arrange("ann", [=](sandbox::Game& game, sandbox::Player& player) {
            while (player.hero().level < level) giveExperience(game.world(), player, player.hero(), 100);
        });
        logIn("ann");
        // Drops the steps recorded so far, so that the test's own `takeSteps()` gives only those
        // after this login.
        takeSteps();
        followLessons();
        goHome();
    }

    void expectLocked(const std::string& widget, int level) {
        tap(widget);
        waitForText("level " + std::to_string(level));
        tap("tbSure");
    }

    void fight() {
        // The battle must first be seen to leave the hub; otherwise the next wait would end at
        // once.
        playUntil([] { return !isOnHub(); }, "the battle");
        playUntil(isOnHub, "the end of the battle");
        // Screens after a battle may follow one another, so this goes on until a second passes
        // with none to answer.
        do wait(1);
        while (answerScreen());
    }

    void expectInStep() {
        const sandbox::Player player = ann();
        EXPECT_EQ(g_GetHeroLevel(), ann().hero().level);
        EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
        EXPECT_EQ(g_GetPlayerData()->money, player.money);
        EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), player.cards.size());
        for (const auto& [prop, count] : player.props) EXPECT_EQ(g_GetBackpack()->countOf(prop), count) << prop;
    }
};

TEST_F(Career, LeadsFromANewNameToTheLastFeatureAndBackThroughLogout) {
    playTutorial();
    expectLocked("tradeBtn", openingLevel::kMarket);
    clearAScene();

    returnAtLevel(openingLevel::kMarket);
    EXPECT_THAT(takeSteps(), testing::HasSubstr("23:0 12:0"));
    expectLocked("arenaBtn", openingLevel::kArena);

    returnAtLevel(openingLevel::kArena);
    go("arenaBtn");
    tap(waitForWidget("button_panel")->worldCenter());
    tap("queueAButton");
    fight();
    EXPECT_EQ(textOf("chanllege_num_Label"), "4");
    go("homepageBtn");
    expectInStep();

    returnAtLevel(openingLevel::kPeachGarden);
    EXPECT_THAT(takeSteps(), testing::HasSubstr("22:0 22:1 19:0"));
    go("moreBtn");
    go("peachBtn");
    tap("fightButton");
    tap("fight_confirmButton");
    fight();
    EXPECT_EQ(server().requests("battlePeach").size(), 1u);
    goHome();

    // The level is already reached, so this is a plain logout and login, and no lesson may come
    // again.
    returnAtLevel(openingLevel::kPeachGarden);
    EXPECT_EQ(takeSteps(), "") << "no lesson is given twice";
    EXPECT_EQ(textOf("nameLabel"), "Annwyn");
    saveScreen("career");
}

}  // namespace
