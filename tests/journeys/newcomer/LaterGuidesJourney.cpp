/*
 * Checks the guides that come after the first tutorial, each from an account arranged to be just
 * short of it. logInBefore() puts the chosen guides back to their first step and then logs in, so
 * whatever else a test needs on the server is arranged before that call. The guides are then
 * followed and the trail of steps is compared as a whole, which catches a missing, repeated or
 * misplaced step. Guides that merely greet the player on a screen share one test driven by a
 * table.
 */
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "sandbox/domain/Cards.h"
#include "tests/journeys/newcomer/NewcomerJourney.h"

namespace {

using namespace guide;

class LaterGuides : public NewcomerJourney {
protected:
    /// Logs in with these guides still to come, and every other over.
    void logInBefore(const std::vector<Type>& types, const std::string& account = "veteran") {
        // Only the listed guides are written. The others keep the state the account already has,
        // so it must be an account that has finished them.
        server().arrange(account, [&](sandbox::Game& game, sandbox::Player& player) {
            for (const Type type : types) sandbox::setGuideStep(game, player, static_cast<int>(type), 0);
        });
        logIn(account);
    }

    /// One who has just left the tutorial, and so holds the two cards of one series.
    void arrangeGraduate(int level) {
        arrangeTraveller(0x10201, level);
        // Together with the hero these make four cards, the number that the fusion test expects
        // before the fusion and sees fall to three.
        server().arrange("ann", [](sandbox::Game& game, sandbox::Player& player) {
            for (const int kind : {432, 356, 302}) addCard(player, makeCard(game, kind));
        });
    }
};

/// The kind of the card of the two that the tutorial left as a substitute, or 0 for none.
class FusionLesson : public LaterGuides, public testing::WithParamInterface<int> {};

TEST_P(FusionLesson, IsTaughtFromTheHubOnAndEndsOnAFusionThatTheServerTakes) {
    constexpr int kEmberFox = 356;
    arrangeGraduate(3);
    const int substituteKind = GetParam();
    server().arrange("ann", [&](sandbox::Player& player) {
        // Kind 0 matches no card, so the search gives end() and the team is left as it is.
        // Otherwise the card becomes the substitute of the first slot that is filled, and the team
        // must have such a slot.
        const auto card = std::ranges::find(player.cards, substituteKind, &sandbox::Card::kind);
        auto& slots = player.team(player.mainTeam).slots;
        const auto beside = std::ranges::find_if(slots, [](const sandbox::Slot& slot) { return slot.card != 0; });
        if (card != player.cards.end()) beside->substitute = card->id;
    });
    logInBefore({kToFusion, kRefine, kFusion}, "ann");
    followGuideTo("8:3");
    // Read rather than followed: this step lights the button and leaves its use to the player.
    // Reading also records the step, which is why 8:3 ends the trail.
    readStep();
    EXPECT_EQ(takeSteps(), "31:1 7:0 31:2 31:3 8:0 8:1 8:2 8:3");
    EXPECT_EQ(server().player("ann").cards.size(), 4) << "the last step leaves the choice to the player";
    saveScreen(substituteKind == kEmberFox ? "fusion-lit-beside-fox" : "fusion-lit");

    tap("tbSure");
    waitFor([&] { return server().player("ann").cards.size() == 3; }, "the fusion");
    // With no substitute there is nothing more to check. Otherwise the fusion has to absorb some
    // card other than the substitute.
    if (substituteKind == 0) return;
    const sandbox::Player ann = server().player("ann");
    EXPECT_EQ(std::ranges::count(ann.cards, substituteKind, &sandbox::Card::kind), 1) << "the substitute stays";
}

INSTANTIATE_TEST_SUITE_P(Substitutes, FusionLesson, testing::Values(0, 432, 356));

TEST_F(LaterGuides, FusionIsNotTaughtWhileTeamsHoldEveryCardThatCouldBeAbsorbed) {
    arrangeGraduate(3);
    server().arrange("ann", [](sandbox::Player& player) {
        auto& slots = player.team(player.mainTeam).slots;
        const auto beside = std::ranges::find_if(slots, [](const sandbox::Slot& slot) { return slot.card != 0; });
        // On the first pass the substitute's place is empty and takes 432. On the second it is
        // filled, so 356 goes to the first slot of team 2, and neither card is left free.
        for (const int kind : {432, 356}) {
            const int card = std::ranges::find(player.cards, kind, &sandbox::Card::kind)->id;
            (beside->substitute ? player.team(2).slots[0].card : beside->substitute) = card;
        }
    });
    logInBefore({kToFusion, kRefine, kFusion}, "ann");
    followGuide();
    // The same way as in the lesson above, but without the steps of type 8.
    EXPECT_EQ(takeSteps(), "31:1 7:0 31:2 31:3");
    EXPECT_TRUE(sees("CardImg")) << "the way led to fusion";
    EXPECT_FALSE(cNewbieGuideLogic::getInstance()->IsGuideTypeOver(kFusion)) << "the lesson waits for a free card";
}

TEST_F(LaterGuides, AHeroWhoReachesLevelEightOnTheRoadIsCalledHomeToRefine) {
    arrangeGraduate(7);
    logInBefore({kToRefining, kRefine}, "ann");
    EXPECT_FALSE(overlay());
    // Raised in the client after the login, so that the new level is met on leaving the hub. At
    // level 7 the login has shown no guide.
    g_GetHeroCard()->level = 8;
    tap("adventureBtn");
    followGuide();
    EXPECT_EQ(takeSteps(), "26:0 26:1 7:0");
}

TEST_F(LaterGuides, ASubstituteIsSwappedInOnTheMap) {
    // One that puts the place beside the hero in the back row, so that its card stands lower on the team strip.
    static constexpr int kSawTeeth = 4;
    server().arrange("veteran", [](sandbox::Player& player) {
        sandbox::Team& team = player.team(player.mainTeam);
        auto& slots = team.slots;
        // The lesson swaps in the substitute of slot 1. If that slot has none, it takes over the
        // one of slot 0.
        if (slots[1].substitute == 0) std::swap(slots[0].substitute, slots[1].substitute);
        // The formation is also added to those the player owns, so the team does not use one that
        // the player lacks.
        player.formations.insert(kSawTeeth);
        team.formation = kSawTeeth;
    });
    logInBefore({kMapSelection, kSwapOnMap});
    tap("adventureBtn");
    followGuide();
    tap("enter_Button");
    tap("adventure");
    waitForGround();
    followGuide();
    EXPECT_EQ(takeSteps(), "29:0 6:0 6:1");
    EXPECT_FALSE(sees("rolePanel1"));
}

TEST_F(LaterGuides, TheWarehouseIsShownRoundAndItsLitButtonTakesAtTheFirstTap) {
    server().arrange("veteran", [](sandbox::Player& player) {
        // Everything goes onto one shelf, so that a single tap on getAllBtn can empty the whole
        // warehouse, as is awaited below.
        for (sandbox::Parcel& parcel : player.warehouse) parcel.shelf = sandbox::Shelf::Temporary;
    });
    logInBefore({kWarehouse});
    tap("warehouseBtn");
    followStep();
    // Leaves the button lit under the guide, so the tap that follows goes to the button itself and
    // has to work the first time.
    readStep();
    tap("getAllBtn");
    waitFor([&] { return server().player("veteran").warehouse.empty(); }, "the shelf to be cleared");
    // followGuide() plays at least one step, so 15:2 comes here and 15:3 after the return to the
    // hub. The answers in between clear the screen, or homepageBtn could not be reached.
    followGuide();
    while (answerScreen()) wait(1);
    tap("homepageBtn");
    followGuide();
    EXPECT_EQ(takeSteps(), "15:0 15:1 15:2 15:3");
}

TEST_F(LaterGuides, DuelsAreExplainedInThreeSteps) {
    logInBefore({kPvp});
    // Raised directly, without going to a screen that would show it.
    g_ShowGuide(scene(), kPvp);
    followGuide();
    EXPECT_EQ(takeSteps(), "18:0 18:1 18:2");
}

/// A guide that greets the player on a screen.
struct FirstVisit {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Put back before the login and expected to be over at the end. There are two where one guide
    // leads on to the next.
    std::vector<Type> types;
    // Widgets to tap in order from the hub. When empty, the login itself has to raise the guide.
    std::vector<const char*> way;
    // The exact trail expected from takeSteps().
    const char* steps;
};

class FirstVisits : public LaterGuides, public testing::WithParamInterface<FirstVisit> {};

TEST_P(FirstVisits, AreGreetedAndThenLeftAlone) {
    logInBefore(GetParam().types);
    for (const char* widget : GetParam().way) {
        // A guide that came up too early would catch the tap meant for the widget, so none may
        // show before the last widget has been tapped.
        ASSERT_FALSE(cNewbieGuideLogic::getInstance()->viewShowing) << "before " << widget;
        tap(widget);
        wait(0.6f);
    }
    followGuide();
    EXPECT_EQ(takeSteps(), GetParam().steps);
    for (const Type type : GetParam().types) EXPECT_TRUE(cNewbieGuideLogic::getInstance()->IsGuideTypeOver(type));
    EXPECT_FALSE(cNewbieGuideLogic::getInstance()->viewShowing);
}

// In the last row the login raises 22:0, which is followed by 22:1 and then by 19:0 of the second
// guide, all without a tap on any other widget.
const FirstVisit kFirstVisits[] = {
    {"Strengthening", {kStrengthen}, {"sacrificeBtn", "MenuBt", "MenuBt_Intensify"}, "9:0"},
    {"Learning", {kLearnSkill}, {"sacrificeBtn", "MenuBt", "MenuBt_AddSkill"}, "10:0"},
    {"Shop", {kShop}, {"goodsBtn", "shopBtn"}, "11:0"},
    {"TreasurePieces", {kTreasurePieces}, {"goodsBtn", "propCoBtn"}, "21:0"},
    {"Dismissing", {kDismiss}, {"roleBtn", "Dismiss"}, "13:0"},
    {"CardPieces", {kCardPieces}, {"roleBtn", "Flagment"}, "20:0"},
    {"Catalogue", {kCatalogue}, {"moreBtn", "cardmapBtn"}, "14:0"},
    {"TeamEditor", {kTeamEditor}, {"moreBtn", "troopBtn"}, "27:0"},
    {"Market", {kMarketOpens, kMarket}, {}, "23:0 12:0"},
    {"PeachGarden", {kPeachGardenOpens, kPeachGarden}, {}, "22:0 22:1 19:0"},
};

INSTANTIATE_TEST_SUITE_P(Guides, FirstVisits, testing::ValuesIn(kFirstVisits),
                         [](const auto& visit) { return visit.param.name; });

}  // namespace
