/*
 * Plays the newbie guide with a guide table that is emptied first, so that each test works with
 * the steps it adds itself. A test writes its rows, usually logs ann in with saved progress, then
 * starts steps through g_ShowGuide or lets the login do so, and taps inside or outside the lit
 * hole. Results are read on three sides: the overlay on screen, the logic's own state and the
 * updateGuide requests that reach the server. Rows go in before the login, since a saved step
 * without a row counts as over.
 */
#include "Classes/app/cClientConfig.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/guide/cNewbieGuideView.h"
#include "Classes/view/hub/cMainLayer.h"
#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "sandbox/services/GuideService.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using namespace guide;
using engine::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

/// Over the hub's "more" button.
constexpr Rect kHole{506, 120, 120, 136};
// The centre works out as (506 + 60, 120 + 68) = (566, 188); the other point lies outside the hole
// on both axes.
constexpr ContentPoint kInHole{kHole.center().x, kHole.center().y};
constexpr ContentPoint kElsewhere{320, 60};

/// Plays with a guide table of the test's own.
class Guide : public Journey {
protected:
    Guide() {
        server().arrange("ann", [](sandbox::Player&) {});
        launch();
        // Emptied after the launch, so that whatever rows it loaded are gone before a test adds
        // its own.
        table().ClearProperty();
    }

    static nsCommon::iPropertyTable& table() {
        return *nsCommon::GetTableManager()->GetPropertyTable(gameTable::kNewbieGuide);
    }
    static cNewbieGuideLogic& logic() { return *cNewbieGuideLogic::getInstance(); }
    static cNewbieGuideView* overlay() { return screen::find<cNewbieGuideView>(); }

    static void addRow(unsigned stepKey, const stGuideProperty& row) {
        const auto hex = [](unsigned value) { return nsCommon::StringFormat("0x%x", value); };
        const auto cell = [](float value) { return std::to_string(static_cast<int>(value)); };
        // A resumeKey of 0 means that the step resumes at itself. Cells hold whole numbers, so a
        // fraction in the hole would be cut off; kHole becomes 506, 120, 120 and 136.
        ASSERT_TRUE(table().AddProperty({hex(stepKey), "", hex(row.resumeKey ? row.resumeKey : stepKey),
                                         cell(row.finger), cell(row.hole.minX()), cell(row.hole.minY()),
                                         cell(row.hole.size.width), cell(row.hole.size.height), row.talk}));
    }

    void logInAt(const std::map<unsigned, int>& savedSteps, int level = 1) {
        server().arrange("ann", [&](sandbox::Game& game, sandbox::Player& player) {
            player.hero().level = level;
            for (const auto& [type, step] : savedSteps)
                sandbox::setGuideStep(game, player, static_cast<int>(type), step);
        });
        logIn("ann");
    }

    /// Each as "type:step".
    std::vector<std::string> reportedSteps() {
        // Requests still on their way are let through first, or a report could be missed.
        settle();
        std::vector<std::string> steps;
        for (const auto& request : server().requests("updateGuide"))
            steps.push_back(request.params[1] + ":" + request.params[2]);
        return steps;
    }
};

TEST_F(Guide, AStepTalksThenLetsOnlyItsHoleBeTappedAndReplaysThatTap) {
    addRow(key(kHub),
           {.finger = true, .hole = kHole, .talk = "Welcome home, hero!#Your teams wait\nbehind this button."});
    logInAt({{kHub, 0}});
    ASSERT_TRUE(overlay());
    // The step is reported as soon as it shows, before any tap: type 24 moves from its saved step
    // 0 to 1.
    EXPECT_THAT(reportedSteps(), ElementsAre("24:1"));

    tap(kInHole);
    wait(0.6f);
    saveScreen("guide-talk");
    // One tap only moves the talk on; it takes the second to end it and open the hole.
    EXPECT_FALSE(overlay()->awaitsTapInHole());
    tap(kInHole);
    wait(0.4f);
    saveScreen("guide-hole");
    EXPECT_TRUE(overlay()->awaitsTapInHole());

    // None of these is a whole tap in the hole: a tap on another button, a drag that leaves the
    // hole and a touch that is cancelled. Had one come through, the more button would have opened
    // buttonPanel, or the trade button, still locked at level 1, a box with tbSure.
    tap(screen::widget("tradeBtn")->worldCenter());
    drag(kInHole, kElsewhere);
    press(kInHole);
    engine::TouchDispatcher::instance().cancelAll();
    step(2);
    EXPECT_TRUE(overlay());
    EXPECT_FALSE(sees("buttonPanel") || sees("tbSure"));

    tap(kInHole);
    waitForWidget("buttonPanel");
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(logic().IsGuideTypeOver(kHub));
}

TEST_F(Guide, TheClosingTouchGoesOnToALitControlOrForTheDirectTypeAndIsOtherwiseEaten) {
    addRow(key(kShop), {.hole = kHole});
    addRow(key(kMarket), {.hole = kHole});
    addRow(key(kDirectTouch), {.finger = true, .hole = kHole});
    addRow(key(kIntroComic), {.talk = "Once upon a time..."});
    logInAt({{kShop, 0}, {kMarket, 0}, {kDirectTouch, 0}, {kIntroComic, 0}});

    // Beside a lit control, and anywhere on a step that only talks, the tap only ends the step.
    for (const auto& [type, where] : {std::pair{kShop, kElsewhere}, std::pair{kIntroComic, kInHole}}) {
        ASSERT_TRUE(g_ShowGuide(g_GetMainLayer(), type));
        // This refusal must not use up the type's turn, as kDirectTouch is shown for real further
        // down.
        EXPECT_FALSE(g_ShowGuide(g_GetMainLayer(), kDirectTouch)) << "one overlay at a time";
        tap(where);
        EXPECT_FALSE(overlay() || sees("buttonPanel"));
        EXPECT_FALSE(g_ShowGuide(g_GetMainLayer(), type)) << "it has had its turn";
    }

    ASSERT_TRUE(g_ShowGuide(g_GetMainLayer(), kMarket));
    tap(kInHole);
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(sees("buttonPanel")) << "the first tap on the lit control is the control's";
    // The panel is closed so that the next step's touch can reach the more button.
    tap("closeBtn");

    ASSERT_TRUE(g_ShowGuide(g_GetMainLayer(), kDirectTouch));
    settle();
    press(kInHole);
    // Only the press has come, with no release: this type hands the touch on at once, whereas the
    // hub's step waits for a whole tap.
    EXPECT_TRUE(screen::widget("moreBtn")->isPressed());
    EXPECT_FALSE(overlay());
}

TEST_F(Guide, ATypeResumesWhereItsRowSaysAndReportsOnlyItsSavePoint) {
    addRow(key(kPvp, 0), {.talk = "First"});
    addRow(key(kPvp, 1), {.resumeKey = key(kPvp, 0), .talk = "Second"});
    addRow(key(kWarehouse, 0), {.talk = "Skipped"});
    logInAt({{kPvp, 1}, {kWarehouse, 0}, {kShop, 0}});
    EXPECT_TRUE(logic().IsGuideTypeOver(kShop)) << "its saved step has no row";

    // The saved step is 1, but its row sends the player back to step 0, so the type can begin only
    // there.
    EXPECT_FALSE(g_ShowGuide(g_GetMainLayer(), kPvp, 1));
    EXPECT_TRUE(g_ShowGuide(g_GetMainLayer(), kPvp, 0));
    // Step 1 would resume at 0 anyway, so reaching it saves nothing and no report goes out. Once
    // step 1 shows, the next step is reported, which is the 18:2 below.
    EXPECT_THAT(reportedSteps(), IsEmpty());
    tap(kElsewhere);
    ASSERT_TRUE(overlay()) << "this type's steps follow each other";
    EXPECT_EQ(overlay()->key(), key(kPvp, 1));
    tap(kElsewhere);
    EXPECT_FALSE(overlay() || logic().viewShowing) << "a step without a row does not show";

    // The skip asks for step 4, yet the report says 1, the first step past the type's only row,
    // hence 15:1.
    g_SkipGuideTo(kWarehouse, 4);
    EXPECT_TRUE(logic().IsGuideTypeOver(kWarehouse));
    EXPECT_THAT(reportedSteps(), ElementsAre("18:2", "15:1"));
}

TEST_F(Guide, AnEarlyTypeIsCountedAndTimedUntilTheNextBegins) {
    for (const unsigned type : {kRefine, kShop, kMarket}) addRow(key(type), {});
    logInAt({{kRefine, 0}, {kShop, 0}, {kMarket, 0}});
    std::vector<std::string> events;
    // Set after the login, so that its commands are not recorded, and removed below before the
    // local list it captures is gone.
    host().onCommand = [&](const std::string&, const std::string& payload) { events.push_back(payload); };
    // A null layer is accepted here, and a row without talk or hole still counts as shown.
    for (const unsigned type : {kRefine, kShop, kMarket}) EXPECT_TRUE(g_ShowGuide(nullptr, type));
    host().onCommand = nullptr;
    EXPECT_THAT(events, ElementsAre("NewbieGuide_7", "NewbieGuideTime_7", "NewbieGuideTime_6", "NewbieGuideTime_10"));
}

TEST_F(Guide, StepsWaitForTheirConditions) {
    const std::pair<unsigned, int> levels[] = {{kToRefining, 8}, {kMarketOpens, 20}, {kPeachGardenOpens, 30}};
    for (const unsigned type : {kToRefining, kMarketOpens, kPeachGardenOpens, kFusion, kSetTeam}) addRow(key(type), {});
    logInAt({{kToRefining, 0}, {kMarketOpens, 0}, {kPeachGardenOpens, 0}, {kFusion, 0}, {kSetTeam, 0}});

    for (const auto& [type, level] : levels) {
        // One level short must refuse and the exact level must pass, for example 7 and 8 for
        // kToRefining. The levels rise, so the hero stands at 30 for the checks that follow.
        g_GetHeroCard()->level = level - 1;
        EXPECT_FALSE(logic().IsCanShowGuide(type, key(type))) << type;
        g_GetHeroCard()->level = level;
        EXPECT_TRUE(logic().IsCanShowGuide(type, key(type))) << type;
    }
    EXPECT_FALSE(logic().IsCanShowGuide(kSetTeam, key(kSetTeam))) << "it is taught on the map";

    EXPECT_FALSE(logic().IsHaveMoreCardToTeam());
    g_GetCardBag()->AddCard(JsonDocument::parse(R"({"playerCardId": 9001, "cardId": 432})").root());
    // The first added card is not enough for the fusion step; the second makes it possible.
    EXPECT_FALSE(logic().IsCanShowGuide(kFusion, key(kFusion)));
    g_GetCardBag()->AddCard(JsonDocument::parse(R"({"playerCardId": 9002, "cardId": 356})").root());
    EXPECT_TRUE(logic().IsCanShowGuide(kFusion, key(kFusion)));
    EXPECT_THAT(logic().GetCardsIdNotInDeployment(), ElementsAre(9001, 9002));
}

TEST_F(Guide, ProgressThatIsDamagedShortOrLongFailsClosed) {
    addRow(key(kRoleComic), {});
    addRow(key(kTypeCount), {});
    const auto load = [](const std::string& value) {
        // The good form is a string that itself holds a JSON array. The value is pasted in raw so
        // that each broken form gets through: a bare array, an unclosed one, null and a string
        // without an array.
        logic().UpdateGuildData(JsonDocument::parse(R"({"guide": )" + value + "}").root());
    };
    for (const char* damaged : {"[0]", R"("[0")", "null", R"("7")"}) {
        load(damaged);
        EXPECT_TRUE(logic().IsGuideTypeOver(kRoleComic)) << damaged;
    }

    load(R"("[0, 0]")");
    EXPECT_FALSE(logic().IsGuideTypeOver(kRoleComic));
    // Two entries cover only types 0 and 1, and a type past the end of the list reads as over. The
    // reports number kFirstMapDone 30, so it takes the list of 40 below to bring it back.
    EXPECT_TRUE(logic().IsGuideTypeOver(kFirstMapDone));

    std::string forty = "0";
    for (int type = 1; type < 40; ++type) forty += ",0";
    load("\"[" + forty + "]\"");
    EXPECT_FALSE(logic().IsGuideTypeOver(kFirstMapDone));
    // The row added for kTypeCount rules out a missing row as the reason for this refusal.
    EXPECT_FALSE(g_ShowGuide(nullptr, kTypeCount));

    logic().UpdateGuideRect(kRoleComic, 0, {-5, 300, 40, 50});
    // A hole may start left of the screen's edge: the negative x is kept as given.
    EXPECT_EQ(logic().GetGuideProperty(kRoleComic, 0)->hole, Rect(-5, 300, 40, 50));
}

TEST_F(Guide, TheGoldBoxHoldsBackOtherStepsUntilItIsClosed) {
    addRow(key(kGoldBox), {});
    logInAt({{kGoldBox, 0}});
    ASSERT_TRUE(g_ShowGuide(g_GetMainLayer(), kGoldBox));
    settle();
    saveScreen("guide-gold-box");
    // The box raises the same flag that the overlay steps use, so closing it has to lower the flag
    // again.
    EXPECT_TRUE(logic().viewShowing);
    tap("Sure_TextBtn");
    EXPECT_FALSE(logic().viewShowing || sees("mystery_box_Panel"));
}

TEST_F(Guide, CardsLentForTheFirstMapAreHandedBackAtTheNextLogin) {
    int lentCard = 0;
    server().arrange("ann", [&](sandbox::Player& player) {
        sandbox::Card& card = player.cards.emplace_back(player.hero());
        // The card starts as a copy of the hero, so it needs an id of its own for the lookup after
        // the login to mean this card.
        card.id = lentCard = 9001;
        card.lent = true;
    });
    logInAt({{kFirstMapDone, 0}});
    EXPECT_FALSE(g_GetPlayer()->GetCardByid(lentCard));
    // Equal counts show that the server gave up the card too, and not only the client.
    EXPECT_EQ(g_GetPlayer()->GetCardNumber(), server().player("ann").cards.size());
    EXPECT_THAT(reportedSteps(), ElementsAre("30:1"));
}

}  // namespace
