/*
 * Takes a new account from its first login to the hub, in one go and with interruptions at awkward
 * moments. Following a guide step adds it to a trail in the base class, and takeSteps() returns
 * and empties that trail, so each comparison covers the steps since the previous one. Blocks given
 * to earlierVisit() play a session that is then abandoned, and the next login has to carry on from
 * what the server kept. Most tests end by comparing the server's player with the client's copy.
 */
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/guide/GuideStep.h"
#include "Classes/view/activity/cActivityPVPDataNode.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "Classes/view/newcomer/cCartoonNode.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/services/ActivityService.h"
#include "tests/journeys/newcomer/NewcomerJourney.h"

namespace {

constexpr int kLentDragon = 701;
// Higher than the steps the guides use here, so a guide set to it counts as finished.
constexpr int kBeyondEveryStep = 99;

class FirstGame : public NewcomerJourney {
protected:
    void beginAsAnn() {
        watchVideo("ann");
        // The greeting still covers the carousel after the video and has to be followed before a
        // role can be chosen.
        followStep();
        createHero("Annwyn");
    }

    void expectToHaveGraduated() {
        const sandbox::Player ann = server().player("ann");
        // Lent cards must be gone on the server. The equal card counts then show that the client
        // has dropped them too.
        EXPECT_TRUE(std::ranges::none_of(ann.cards, &sandbox::Card::lent));
        EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), ann.cards.size());
        EXPECT_EQ(g_GetPlayerData()->gold, ann.gold);
        EXPECT_EQ(g_GetPlayerData()->money, ann.money);
    }
};

TEST_F(FirstGame, TheGuideLeadsFromANewNameToTheHub) {
    beginAsAnn();
    playToStep("3:0");
    // playToStep() stops with 3:0 on show but not yet followed, so the trail ends at 1:1 and the
    // next one begins with 3:0.
    EXPECT_EQ(takeSteps(), "0:0 32:0 17:0 1:1");
    EXPECT_EQ(g_GetCardBag()->GetCardTypeNum(kLentDragon), 1);

    const size_t cardsBefore = server().player("ann").cards.size();
    playToStep("1:2");
    EXPECT_EQ(takeSteps(), "3:0 3:1 3:2 3:3 4:0 4:1 4:2 4:3 4:4");
    sandbox::Player ann = server().player("ann");
    EXPECT_EQ(ann.cards.size(), cardsBefore + 1);
    EXPECT_NE(ann.team(ann.mainTeam).slots[1].card, 0);

    wait(2);
    // The single tap of this step has to start a battle by itself, which brings the battle
    // requests so far to two.
    followStep();
    EXPECT_EQ(server().requests("getBattleInfo").size(), 2) << "the hole lies on the start button";

    playToStep("24:0");
    followGuide();
    EXPECT_EQ(takeSteps(), "1:2 32:1 16:0 5:0 5:1 5:2 5:3 5:4 24:0");
    ann = server().player("ann");
    EXPECT_NE(ann.team(ann.mainTeam).slots[1].substitute, 0);
    EXPECT_TRUE(isOnHub());
    expectToHaveGraduated();
    saveScreen("arrived");

    tap("adventureBtn");
    followGuide();
    tap("enter_Button");
    waitForWidget("adventure");
    // Gives a guide time to appear, since otherwise its absence would prove nothing.
    settle();
    EXPECT_FALSE(overlay()) << "the way home is not shown again to one who has found it";
}

TEST_F(FirstGame, QuittingInTheMiddleOfEverythingStillEndsOnTheHub) {
    // Quits with the greeting still unread. The next visit gets the video again but no greeting,
    // so showing the greeting is enough for it to count as done.
    earlierVisit([&] { watchVideo("ann"); });
    earlierVisit([&] {
        watchVideo("ann");
        EXPECT_FALSE(overlay()) << "the greeting was saved";
        createHero("Annwyn");
        playToStep("32:0");
    });
    earlierVisit([&] {
        submitLogin("ann");
        playToStep("3:2");
    });
    earlierVisit([&] {
        // Drops the steps of the visits before. The last of them followed 3:0 and 3:1 and stopped
        // at 3:2, yet the trail below starts at 3:0: a lesson left halfway is taught again from
        // its beginning.
        takeSteps();
        submitLogin("ann");
        playToStep("1:2");
        EXPECT_EQ(takeSteps(), "3:0 3:1 3:2 3:3 4:0 4:1 4:2 4:3 4:4") << "the lessons go on where they were left";
    });
    earlierVisit([&] {
        submitLogin("ann");
        playToStep("16:0");
        // Ends the step that leads into the comic, and the visit then breaks off two pages into
        // it.
        followStep();
        turnPage();
        turnPage();
    });

    takeSteps();
    submitLogin("ann");
    // The comic must come back by itself after the login. Step 16:0 in front of it is not
    // repeated, so the trail below starts at 5:0.
    waitForNode<cCartoonNode>();
    playToStep("24:0");
    followGuide();
    EXPECT_EQ(takeSteps(), "5:0 5:1 5:2 5:3 5:4 24:0") << "the story that was cut short, and the lessons after it";
    EXPECT_TRUE(isOnHub());
    expectToHaveGraduated();
}

TEST_F(FirstGame, OneWhoQuitsBeforeTheFirstTeamIsStillLedHome) {
    earlierVisit([&] {
        beginAsAnn();
        playToStep("4:2");
    });
    submitLogin("ann");
    playToStep("4:4");
    followStep();
    waitForGround();
    // Goes home by the map's own button instead of playing on, and the guide still has to find its
    // way to 24:0.
    tap("FightMap_Home_Button");
    playToStep("24:0");
    expectToHaveGraduated();
}

TEST_F(FirstGame, OneWhoQuitsRightAfterTheSummonIsShownTheTeamAtOnce) {
    earlierVisit([&] {
        beginAsAnn();
        playToStep("3:3");
    });
    submitLogin("ann");
    // Waits without playing. playToStep() would tap its way onward and could hide that the login
    // page itself failed to show the lesson.
    waitFor([] { return overlay() != nullptr; }, "the first team's lesson on the page the login opens");
    EXPECT_EQ(guide::typeOf(overlay()->key()), guide::kSetTeam);
    playToStep("4:4");
}

TEST_F(FirstGame, WithoutTheSubstituteLessonTheWayHomeIsShownAtOnce) {
    // Builds the account directly on the server, with a hero, an unlocked scene and three lessons
    // finished, so that the way home is the next thing to teach.
    server().transact([](sandbox::Game& game) {
        sandbox::Player& player = signIn(game, "ann", sandbox::Sandbox::password());
        sandbox::createHero(game, player, 0, "Annwyn");
        unlockScene(game, player, 0x10102);
        for (const int over : {guide::kSummon, guide::kSetTeam, guide::kSetSubstitute})
            setGuideStep(game, player, over, kBeyondEveryStep);
    });
    submitLogin("ann");
    playToStep("28:0");
    followStep();
    EXPECT_TRUE(isOnHub());
}

/// The client asks for activities only beyond the first section, so the contest is handed to it as the server lists it:
/// what the map shows a newcomer who knows of one is what is checked.
TEST_F(FirstGame, AContestThatRunsLeadsNoNewcomerOffTheFirstMap) {
    sandbox::Activity round = sandbox::Activity::at(server().now());
    // Starts with the round after the current one, even if the current one is of the right kind,
    // so the clock can be set to the very start of a coming round.
    do ++round.id;
    while (round.kind() != sandbox::ActivityKind::GroupPvP);
    server().setTime(round.start());
    launch();
    waitForWidget("lbServerName");
    tap("btShowServers");
    tap("S2 Moonbay");
    beginAsAnn();
    playGuidedUntil([] { return sees("FightMap_FloorPanel"); }, "the first map");

    const std::string listing =
        server().call("activityService", "getActivityList", {server().player("ann").id}, sandbox::Activity::kServer);
    cActivityLogic::getInstance()->ReceiveCurrentActivity(JsonDocument::parse(listing).root()["msg"]);
    // Without a valid contest the checks below would pass for the wrong reason, so the test stops
    // here if the client did not accept the listing.
    ASSERT_TRUE(cActivityViewManager::getInstance()->IsActivityInfoValid()) << listing;
    settle();
    engine::Widget* button = waitForWidget("FightMap_MenuAction_Button");
    EXPECT_FALSE(button->isTouchEnabled()) << "the contest's button waits for the end of the lessons";
    EXPECT_FALSE(button->isBright());
    // The button is tapped although it is disabled, to prove that nothing opens. With a guide step
    // on show the tap is left out, since it would go to the guide.
    if (!overlay()) tap(button);
    settle();
    saveScreen("first-map-in-a-contest");
    EXPECT_FALSE(screen::find<cActivityPVPDataNode>()) << "no page of the contest over the first map";
    playToStep("3:0");
    EXPECT_EQ(takeSteps(), "0:0 32:0 17:0 1:1") << "the lessons went on as before";
}

}  // namespace
