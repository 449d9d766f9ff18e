/*
 * Plays meetings with rival players, three rounds each, through the game's screens: walking into
 * them, choosing a rival, fighting and reading the result. A test usually arranges the account on
 * the sandbox server, calls meetRivals to reach the choice, taps a fight button and lets
 * playToResult carry the battle to its end. PvPLogic is a single instance that keeps the round and
 * the rivals while panels come and go, so many tests check it beside the widgets and the server's
 * own figures. Several change the server after the choice has opened, to see how the client takes
 * an answer it did not expect.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/cCardBag.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/pvp/SelectPVPLayer.h"
#include "engine/render/View.h"
#include "engine/text/Label.h"
#include "engine/widget/LoadingBar.h"
#include "tests/journeys/activity/ActivityJourney.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Its first stop is an empty one.
constexpr int kScene = 0x10301;
/// Activities are open to those who have come this far.
constexpr int kSceneBeyondFirstLand = 0x20102;
constexpr int kKnightsScore = 100;
constexpr int kSparkTea = 8;
constexpr char kChoice[] = "PVPPanel";
constexpr char kResult[] = "PVPfightresultPanel";
constexpr char kMenu[] = "FightMap_MenuFighting_Button";
constexpr char kFightFromMenu[] = "FightMap_PVPfightButton";

// The helpers follow one another: enterMap ends on the map, meetRivals goes on to the open choice,
// and playToResult takes over once a fight has been asked for.
class Duel : public ActivityJourney {
protected:
    static PvPLogic& pvp() { return *PvPLogic::getInstance(); }

    // The scene is unlocked on the server before the login, so that the client knows of it when it
    // sets off.
    void enterMap(const std::string& account = "veteran") {
        server().arrange(account,
                         [](sandbox::Game& game, sandbox::Player& player) { unlockScene(game, player, kScene); });
        logIn(account);
        setOff();
    }

    // A single walk is enough to meet the rivals, as the scene's first stop is empty.
    void meetRivals(const std::string& account = "veteran") {
        enterMap(account);
        tap(kWalk);
        waitForWidget(kChoice);
    }

    // Expects that a fight button has been tapped, as it first waits for the choice to go. Then it
    // answers whatever the screen asks every half second until the result shows, and gives up
    // after 600 moves, which is 300 seconds of game time.
    void playToResult() {
        waitUntilGone(kChoice);
        for (int move = 0; !sees(kResult); ++move) {
            if (move == 600) fail("the round never ended");
            answerScreen();
            wait(0.5f);
        }
        settle();
    }

    std::string idOf(const std::string& account) { return std::to_string(server().player(account).id); }

    /// The last words of cards that fell together neither cover one another nor leave the window.
    static void expectLastWordsApartOnScreen() {
        // The words of all the player's cards are gathered, not just of those that fell, since the
        // labels on the screen are recognised by their text alone. The set folds equal words into
        // one.
        std::set<std::string> lastWords;
        for (const auto& card : g_GetCardBag()->GetAllCard()) lastWords.insert(card->deathWords);
        std::vector<engine::Rect> bubbles;
        for (const engine::Node* node : screen::nodes()) {
            const auto* words = dynamic_cast<const engine::Label*>(node);
            // The label holds only the words. Its parent is the bubble drawn around them, and that
            // is what must not overlap.
            if (words && lastWords.contains(words->text())) bubbles.push_back(words->parent()->worldBoundingBox());
        }
        // With fewer than two bubbles the comparison of pairs below would pass without comparing
        // anything. A failure here leaves only this helper, and the test goes on.
        ASSERT_THAT(bubbles, SizeIs(testing::Gt(1)));
        const engine::Rect window{{}, engine::View::instance().designSize()};
        for (size_t i = 0; i < bubbles.size(); ++i) {
            EXPECT_GT(bubbles[i].minX(), window.minX());
            EXPECT_LT(bubbles[i].maxX(), window.maxX());
            EXPECT_LT(bubbles[i].maxY(), window.maxY());
            for (size_t j = i + 1; j < bubbles.size(); ++j) {
                const engine::Size shared = bubbles[i].intersection(bubbles[j]).size;
                // The area is 0 as soon as one side is, so bubbles that only touch, sharing 30 by
                // 0 for example, still count as apart.
                EXPECT_EQ(shared.width * shared.height, 0) << "bubbles " << i << " and " << j;
            }
        }
    }
};

TEST_F(Duel, ThreeWinsEndTheMeetingAndEarnTheStreaksReward) {
    meetRivals();
    const int goldBefore = server().player("veteran").gold;
    EXPECT_EQ(textOf("roundCount"), "1/3");
    EXPECT_EQ(textOf("playerName"), "Old Moss");
    EXPECT_FALSE(sees("goLast"));
    EXPECT_FALSE(sees("activityPoint"));
    tap("goNext");
    wait(1);
    EXPECT_EQ(textOf("playerName"), "Wren");
    saveScreen("pvp-choice");
    const engine::Point cards = waitForWidget("rivalPages")->worldCenter();
    // A drag of 360 units to the left turns the list by one rival, as goNext does: from Old Moss
    // to Wren by the button, and from Wren to Garrick by the drag.
    drag(cards + engine::Point{180, 0}, cards - engine::Point{180, 0});
    waitForText("Garrick");

    tap("normalFight");
    playToResult();
    EXPECT_TRUE(sees("winLogo"));
    EXPECT_EQ(textOf("playerName"), "Garrick");
    EXPECT_EQ(textOf("winPanel/winTimes"), "1 in a row");
    saveScreen("pvp-won");
    tap("addFriend");
    // The button is dead after one tap, so the same request cannot be sent twice from here.
    EXPECT_FALSE(waitForWidget("addFriend")->isTouchEnabled());

    tap("nextRound");
    EXPECT_EQ(textOf("roundCount"), "2/3");
    tap("normalFight");
    playToResult();

    // The last round can be put off, and taken up from the menu with a fresh list.
    tap(std::string(kResult) + "/close");
    tap(kMenu);
    EXPECT_EQ(textOf("winTimes"), "2 in a row");
    saveScreen("pvp-menu");
    tap(kFightFromMenu);
    EXPECT_EQ(textOf("roundCount"), "3/3");
    // One list came with the meeting and one with the return through the menu. Going on by
    // nextRound after the first win asked for none.
    EXPECT_THAT(server().requests("getPVPRevialList"), SizeIs(2));
    tap("normalFight");
    playToResult();

    // After the third round the same button no longer leads to another choice but ends the
    // meeting.
    EXPECT_EQ(textOf("nextRound/LabelBMFont"), "OK");
    tap("nextRound");
    EXPECT_FALSE(pvp().isValid());
    // The reward is checked on the server and in the client's own copy, which have to agree
    // without a new login.
    EXPECT_EQ(server().player("veteran").gold, goldBefore + 5000);
    EXPECT_EQ(g_GetPlayerData()->gold, goldBefore + 5000);
    EXPECT_EQ(g_GetPlayerData()->energy, 0);
}

TEST_F(Duel, ALossEndsTheStreakAndTheMeeting) {
    server().arrange("ann", [](sandbox::Player& ann) { ann.hero().level = 10; });
    meetRivals("ann");
    while (sees("goNext")) tap("goNext");
    // The loop above stops at the last rival, where goNext is no longer shown.
    tap("normalFight");
    playToResult();
    EXPECT_TRUE(sees("lostLogo"));
    EXPECT_FALSE(sees("winPanel"));
    saveScreen("pvp-lost");
    tap("nextRound");
    tap(kMenu);
    // One loss closes the meeting although only the first of three rounds was played, so the menu
    // offers no further fight.
    EXPECT_FALSE(waitForWidget(kFightFromMenu)->isTouchEnabled());

    tap("FightMap_PVPrankButton");
    EXPECT_FALSE(waitForWidget("ranktButton")->isTouchEnabled()) << "she is not ranked";
}

TEST_F(Duel, FullPowerWithAnotherTeamStartsOnceAPropHasRefilledTheEnergy) {
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        veteran.energy = {2, game.now()};
        // The second team has to be filled, as it is the one picked for the fight below.
        veteran.team(2) = veteran.team(1);
    });
    meetRivals();
    const int teas = server().player("veteran").propCount(kSparkTea);
    while (sees("goNext")) tap("goNext");
    tap("teamGroup");
    saveScreen("pvp-teams");
    tapText("Team B");
    EXPECT_EQ(textOf("teamName"), "Team B");

    tap("enhenceFight");
    // The tap has brought up the offer of a prop in place of a fight. Nothing may reach the server
    // until the energy is there.
    EXPECT_THAT(server().requests("battlePVPHandel"), IsEmpty());
    tap("use1Button");
    tap("useBtn");
    playToResult();
    // The first three arguments are the player, the scene and the rival. The fourth is the team
    // picked above, number 2, and not the one that was selected at first.
    EXPECT_THAT(lastRequest("battlePVPHandel"),
                ElementsAre(idOf("veteran"), std::to_string(kScene), idOf("rival"), "2", "1"));
    EXPECT_EQ(server().player("veteran").propCount(kSparkTea), teas - 1);
    // The prop filled the energy and the fight at full power used up all of it, so nothing is left
    // over from the 2 there were before.
    EXPECT_EQ(server().player("veteran").energy.value, 0);
}

TEST_F(Duel, TheEnergyBarFollowsTheRefreshWhileTheChoiceIsOpen) {
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        veteran.energy = {1, game.now()};
    });
    meetRivals();
    // The same bar is read again after the refresh, which shows that the open choice is updated in
    // place. The pointer is good only as long as that panel stays open.
    const auto* bar = dynamic_cast<const engine::LoadingBar*>(waitForWidget("vigorProgress"));
    ASSERT_TRUE(bar);
    // This is an integer division: if the maximum were 3, one point of energy would have to show
    // as 33.
    EXPECT_EQ(bar->percent(), 100 / stPlayerData::kMaxEnergy);

    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        veteran.energy = {stPlayerData::kMaxEnergy, game.now()};
    });
    // As the periodic refresh does.
    MainLogic::getInstance()->loadPlayerStaminaAndEnergy(g_GetPlayerId());
    settle();
    EXPECT_EQ(g_GetPlayerData()->energy, stPlayerData::kMaxEnergy);
    EXPECT_EQ(bar->percent(), 100);
}

TEST_F(Duel, ACardThatFallsIsReplacedByTheOneItWasSwappedWith) {
    int column = 0;
    int stronger = 0;
    server().arrange("veteran", [&](sandbox::Player& veteran) {
        // Finds the first column that has a substitute. The loop has no other end, so the
        // veteran's main team must contain at least one.
        auto& slots = veteran.team(veteran.mainTeam).slots;
        while (slots[column].substitute == 0) ++column;
        stronger = slots[column].card;
        for (sandbox::Card& card : veteran.cards) {
            // Heroes are raised to 70 and other cards lowered to 1, while the card first set in
            // the chosen column keeps its level. Once the two are swapped, a level 1 card that is
            // no hero stands in front and soon falls, and the stronger one has to come back in its
            // place.
            if (card.id != stronger) card.level = card.hero ? 70 : 1;
        }
    });
    meetRivals();
    while (sees("goNext")) tap("goNext");
    tap("normalFight");
    const BattleLayer* battle = waitForNode<BattleLayer>();
    // Searches the screen afresh on each call, because another card may stand in the column by
    // then. Items with a playerCardId of 0 are passed over, so that one in the same column is not
    // taken for the player's card.
    const auto cardInColumn = [&]() -> const ArmyItem* {
        for (const engine::Node* node : screen::nodes()) {
            const auto* card = dynamic_cast<const ArmyItem*>(node);
            if (card && card->army().playerCardId != 0 && card->army().x == column) return card;
        }
        return nullptr;
    };
    const engine::Node* start = battle->childByTag(BattleLayer::kMenuTag)->childByTag(BattleLayer::kStartTag);
    // Cards can be swapped only before the fight starts, and the visible start button shows that
    // this stage has been reached.
    waitFor([&] { return start->isVisible(); }, "the start button");
    tap(cardInColumn());
    tap("rolePanel1/setRole");
    EXPECT_NE(cardInColumn()->army().playerCardId, stronger);

    tap(start);
    waitFor([&] { return cardInColumn()->army().playerCardId == stronger; }, "the substitute", 120);
    waitForText("Substitute!");
    wait(0.3f);
    saveScreen("pvp-substitute");
    // Taken while the bubbles are still up, since it needs at least two of them on the screen at
    // once.
    expectLastWordsApartOnScreen();
    playToResult();
}

TEST_F(Duel, ARefusedFightIsToldOfAndLeavesTheMeetingOpen) {
    meetRivals();
    // The energy is taken away only after the choice has opened. The client still goes by its old
    // figure and sends the request, so the refusal comes from the server.
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        veteran.energy = {0, game.now()};
    });
    tap("normalFight");
    waitForText("not have enough energy");
    EXPECT_FALSE(sees(kChoice));
    EXPECT_TRUE(pvp().isValid());
    // A refused fight does not use up a round, so the meeting can be taken up again at the same
    // point.
    EXPECT_EQ(pvp().round(), 1);
}

TEST_F(Duel, ARefusalAfterTheLastRoundEndsTheMeetingThoughTheChoiceWasClosedMeanwhile) {
    meetRivals();
    // Counts all three rounds as played without fighting them, so that the next answer falls after
    // the last one.
    for (int round = 1; round <= 3; ++round) pvp().addRoundCount();
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        veteran.energy = {0, game.now()};
    });
    // The answer is held back, and game time no longer waits for it. Both have to be set before
    // the tap, or the refusal could arrive while the choice is still open.
    server().inject({.kind = sandbox::Fault::Kind::Delay, .match = "battlePVPHandel"});
    setTimeWaitsForNetwork(false);
    tap("normalFight");
    // Closed at once, before the client would give up on the server.
    screen::find<SelectPVPLayer>()->removeFromParent();
    EXPECT_FALSE(sees(kChoice));
    EXPECT_TRUE(pvp().isValid());

    // Now the refusal can come in. The panel that asked is gone, so the end of the meeting must
    // not depend on it.
    server().clearFaults();
    setTimeWaitsForNetwork(true);
    waitForText("not have enough energy");
    EXPECT_FALSE(pvp().isValid());
}

TEST_F(Duel, TheChoiceClosesWhenTheTimeIsUp) {
    meetRivals();
    EXPECT_EQ(textOf("minuteLabel"), "9");
    // The label reads 9 because part of the tenth minute has already gone, so moving the clock by
    // 600 seconds is certain to pass the limit.
    server().advanceTime(10 * 60);
    waitUntilGone(kChoice, 60);
    tap(kMenu);
    EXPECT_EQ(textOf("remainingTime"), "");
    EXPECT_FALSE(waitForWidget(kFightFromMenu)->isTouchEnabled());
}

TEST_F(Duel, AMeetingWithoutRivalsIsOver) {
    meetRivals();
    // The open choice keeps its own rivals.
    pvp().handlePVPData(JsonDocument::parse(R"({"info": []})").root());
    tap("goNext");
    EXPECT_EQ(textOf("playerName"), "Wren");
    tap(std::string(kChoice) + "/close");

    tap(kMenu);
    tap(kFightFromMenu);
    waitForText("Your rivals have moved on.");
    saveScreen("pvp-no-rivals");
    // Confirming the message ends the meeting, where a choice without rivals would otherwise have
    // to open.
    tap("tbSure");
    EXPECT_FALSE(sees(kChoice));
    EXPECT_FALSE(pvp().isValid());
}

TEST_F(Duel, AMeetingDoesNotOutliveTheLogin) {
    meetRivals();
    // PvPLogic lives on after a logout, so its round and rivals have to be cleared, or the next
    // account would find them.
    MainLogic::getInstance()->LogOut();
    waitUntilGone("FightMap_FloorPanel");
    EXPECT_FALSE(pvp().isValid());
    EXPECT_THAT(pvp().rivals(), IsEmpty());
}

TEST_F(Duel, TheMenuLeadsToTheRewardsAndTheRanking) {
    enterMap();
    tap(kMenu);
    tap("FightMap_PVPrewardButton");
    waitForText("X 5000");
    EXPECT_THAT(pvp().scoreAwards(), SizeIs(5));
    saveScreen("pvp-rewards");
    tap("homeButton");

    tap(kMenu);
    tap("FightMap_PVPrankButton");
    waitForText("Isolde");
    saveScreen("pvp-ranking");
    // The button switches between two lists: the first tap leads to the player's own place, where
    // Isolde is not in sight, and the second leads back to the top.
    tap("ranktButton");
    wait(1);
    EXPECT_TRUE(seesText("Veteran"));
    EXPECT_FALSE(seesText("Isolde"));
    tap("ranktButton");
    wait(1);
    tapText("Isolde");
    waitForText("The tide waits for me.");
}

TEST_F(Duel, InTheContestAWinScoresAndTheNextRoundIsOnTheActivitysPage) {
    awaitRound(sandbox::ActivityKind::GroupPvP);
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& veteran) {
        unlockScene(game, veteran, kSceneBeyondFirstLand);
        addActivityScore(game, veteran, kKnightsScore);
    });
    join();
    setOff();
    // The meeting becomes valid before its panel is on show, hence the separate wait for the
    // panel.
    playUntil([] { return pvp().isValid(); }, "the rivals");
    waitForWidget(kChoice);
    const int scoreBefore = scoreOnServer();
    EXPECT_EQ(textOf("activityPoint"), "Worth 93 points");
    saveScreen("pvp-contest");
    tap("normalFight");
    playToResult();
    // The points promised on the choice, 93, are exactly those the server adds for the win.
    EXPECT_EQ(scoreOnServer(), scoreBefore + 93);

    tap(std::string(kResult) + "/close");
    tap(kDataButton);
    EXPECT_TRUE(sees("fighttimeLabel"));
    tap("fightButton");
    EXPECT_EQ(textOf("roundCount"), "2/3");
}

}  // namespace
