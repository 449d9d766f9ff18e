/*
 * Plays the peach garden: the defender of each floor, the seats where cards are trained, the
 * growing peach and the prices for all of it. enter() opens the page, seat() and train() work the
 * seats, and the results are compared with cPeachGardenLogic, the client's own cards and the
 * server's player. Conditions on the server are arranged before enter(), so that the client loads
 * them. Some tests skip the page and call the garden's logic or its price rules directly.
 */
#include "Classes/app/Features.h"
#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/view/garden/cPeachHookNode.h"
#include "sandbox/core/Days.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/journeys/contests/ContestJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

constexpr uint32_t kFirstCard = 801;
constexpr uint32_t kSecondCard = 902;

// garden() is the client's single instance, so a test can push it along where tapping or waiting
// would not do.
class Garden : public ContestJourney {
public:
    static cPeachGardenLogic& garden() { return *cPeachGardenLogic::GetInstance(); }

    void enter() {
        logIn();
        tap("moreBtn");
        tap("peachBtn");
    }

    /// The widget of this name in a seat.
    engine::Widget* inSeat(const std::string& name, int slot) {
        // The seats may be about to be rebuilt by an answer, so the pointer is looked up after
        // things have settled. Use it at once and do not keep it across a tap.
        settle();
        for (engine::Widget* widget : screen::widgets(name)) {
            // All seats share their widget names; the tag, counted from 0, tells them apart.
            if (widget->tag() == slot) return widget;
        }
        // Nothing is returned after this, so fail() must not come back.
        fail("no " + name + " in seat " + std::to_string(slot));
    }

    // The seat must be open and the card must be in the bag, or ownCard() throws.
    void seat(int slot, uint32_t kind) {
        tap(inSeat("card_choosePanel", slot));
        tap(cellOf(ownCard(kind)));
    }

    // Two different buttons: the first sends the training off, the second closes the report about
    // it.
    void train() {
        tap("confirmButton");
        tap("confirm_Button");
    }
};

TEST_F(Garden, ShowsNoFigureOfItsOwnUntilTheServerHasToldIt) {
    logIn();
    setTimeWaitsForNetwork(false);
    server().inject({.kind = sandbox::Fault::Kind::Delay, .match = "getPlayerPeach"});
    tap("moreBtn");
    tap("peachBtn");
    waitForWidget("clear_cd_num_Label");
    wait(1.5f);
    EXPECT_EQ(textOf("clear_cd_num_Label"), "");
    EXPECT_EQ(textOf("floornumLabelAtlas"), "");
    // One name stands for a challenge still left and the other for one already used. Neither may
    // appear, as either would claim a count not yet known.
    EXPECT_TRUE(screen::widgets("unused_times0").empty() && screen::widgets("unsed_times0").empty())
        << "no challenges are marked";
    look("garden-before-its-figures");

    server().clearFaults();
    setTimeWaitsForNetwork(true);
    settle();
    EXPECT_EQ(textOf("floornumLabelAtlas"), "1/8");
    EXPECT_EQ(textOf("clear_cd_num_Label"), std::to_string(garden().GetUseAccCount()));
}

TEST_F(Garden, BeatingTheDefenderLeadsToTheNextFloor) {
    enter();
    EXPECT_EQ(textOf("floornumLabelAtlas"), "1/8");
    look("garden");
    tap("fightButton");
    tap("queue2TextButton");
    look("garden-team");
    tap("fight_confirmButton");
    // The team buttons count from 0 and the request from 1, so queue2 is sent as "3".
    EXPECT_EQ(lastRequest("battlePeach").at(1), "3");
    playBattle();
    collectRewards();

    EXPECT_EQ(sent("battlePeachGift"), 1u);
    EXPECT_EQ(textOf("floornumLabelAtlas"), "2/8");
    EXPECT_EQ(garden().GetDefendCardIcon(), 356u);
    EXPECT_EQ(garden().GetPeachHookExspend(0)->experience, 1600);
    // One challenge is spent: the first mark has changed to its used form, while the second still
    // stands as unused.
    EXPECT_TRUE(sees("unsed_times0") && !sees("unused_times0") && sees("unused_times1"));
    expectBalancesAgree();
    look("garden-second-floor");
    tap("homeBtn");
    EXPECT_FALSE(sees("peach_gardenPanel"));
}

TEST_F(Garden, ALostFightCostsAChallengeWhichTheNextDayGivesBack) {
    server().arrange("veteran", [](sandbox::Player& player) {
        auto& slots = player.team(player.mainTeam).slots;
        // Leaves the main team a single card so that the fight is lost. A slot holds the id of the
        // player's card, 0 for none, so the id is looked up by kind; the veteran must own such a
        // card.
        for (sandbox::Slot& slot : slots) slot.card = 0;
        slots[0].card = std::ranges::find(player.cards, kFirstCard, &sandbox::Card::kind)->id;
    });
    enter();
    tap("fightButton");
    tap("fight_confirmButton");
    playBattle();
    waitForWidget("unsed_times0");
    EXPECT_EQ(textOf("floornumLabelAtlas"), "1/8");
    // A defeat brings no reward, so collectRewards() would wait in vain here.
    EXPECT_TRUE(cRewardLogic::GetInstance()->IsEnd());

    // The hour for this is kept by the device's clock, which a journey cannot move.
    server().advanceTime(sandbox::kSecondsPerDay);
    garden().RequestUpdatePeachInfo();
    waitUntilGone("unsed_times0");
}

TEST_F(Garden, TheTopFloorHasNoDefender) {
    const int id = veteran().id;
    // Fights on the server alone, one battle a day so that the challenges do not run out. Seven
    // wins lead from floor 1 to floor 8, where the refusal to set up another battle ends the loop;
    // 20 is just an upper bound.
    for (int day = 0; day < 20; ++day) {
        server().advanceTime(sandbox::kSecondsPerDay);
        auto setUp = sandbox::Json::parse(server().call("playerPeachService", "battlePeach", {id, 1}));
        if (setUp["errorCode"] != 0) break;
        server().call("playerPeachService", "battlePeachInfo", {setUp["msg"]["bid"].get<int>()});
    }
    enter();
    EXPECT_EQ(textOf("floornumLabelAtlas"), "8/8");
    EXPECT_FALSE(sees("guard_fightPanel"));
    look("garden-top");
}

TEST_F(Garden, CardsAreSeatedTrainedAndThePeachIsHurried) {
    enter();
    tap("peach_and_cdPanel");
    tap("confirmButton");
    waitForText("at least one card");
    // Lets the message about the missing card pass before the picture is taken.
    wait(4);
    look("garden-seats");

    tap(inSeat("openButton", 2));
    EXPECT_EQ(veteran().gold, 2'000'000) << "the level was enough";
    seat(0, kFirstCard);
    seat(1, 702);
    // Empties the middle seat again. The request must then name the cards of seats 0 and 2 with
    // one semicolon between them and no gap for seat 1.
    tap(inSeat("cancelButton", 1));
    seat(2, kSecondCard);
    tap("way1Panel");
    tap("way2Button");  // only the panel chooses
    look("garden-training");
    tap("confirmButton");
    const int first = ownCard(kFirstCard).playerCardId;
    const std::string cards = std::to_string(first) + ";" + std::to_string(ownCard(kSecondCard).playerCardId);
    // The first argument is left open; the last one is the way of training chosen by its panel.
    EXPECT_THAT(lastRequest("peachHook"), testing::ElementsAre(testing::_, cards, "1"));
    wait(3);
    look("garden-report");
    tap("confirm_Button");
    EXPECT_EQ(screen::find<cPeachHookNode>(), nullptr);
    EXPECT_GT(veteran().card(first).level, 1);
    EXPECT_EQ(ownCard(kFirstCard).level, veteran().card(first).level);
    EXPECT_EQ(veteran().propCount(kPeach), 9);
    expectBalancesAgree();
    look("garden-growing");

    // While the peach grows, the panel offers to hurry it; once it is ripe, the same panel opens
    // the seats. Each round ends with a new training, so the next one has something to hurry, and
    // the price rises from 15 to 17.
    for (const int price : {15, 17}) {
        const int money = veteran().money;
        tap("peach_and_cdPanel");
        confirm("at once for " + std::to_string(price) + " gems?");
        EXPECT_EQ(veteran().money, money - price);
        EXPECT_FALSE(sees("peach_cd_num_Label"));
        tap("peach_and_cdPanel");
        EXPECT_FALSE(sees("cancelButton")) << "the seats start empty";
        seat(0, kFirstCard);
        train();
    }
    EXPECT_EQ(textOf("clear_cd_num_Label"), "2");
    expectBalancesAgree();

    // Runs the garden's own timer forward by hand, which ends the growth started by the last round
    // without moving the server's clock.
    garden().update(1800);
    EXPECT_EQ(garden().GetPeachCount(), 1);
    EXPECT_FALSE(sees("peach_cd_num_Label"));
}

TEST_F(Garden, SeatsCostWhatTheySay) {
    server().arrange("veteran", [](sandbox::Player& player) {
        // Pays for the seat at 100 gems and leaves 10, too few for the training at 30.
        player.money = 110;
        player.props[kPeach] = 1;
    });
    enter();
    tap("peach_and_cdPanel");
    tap(inSeat("openButton", 3));
    confirm("Open this seat for 100 gems?");
    EXPECT_EQ(veteran().money, 10);
    seat(3, kFirstCard);
    tap("way2Panel");
    tap("confirmButton");
    confirm("Train this way for 30 gems?");
    waitForText("not have enough gems");

    // Brings the later seats into view. Seat 4 is paid for in peaches, of which the player has
    // just one.
    drag(ContentPoint{520, 720}, ContentPoint{120, 720});
    wait(1);
    tap(inSeat("openButton", 4));
    waitForText("Not enough: Garden Peach");
    // The one request is for the seat paid in gems. Training and the second seat were turned down
    // before anything was sent.
    EXPECT_EQ(sent("openPeachCard") + sent("peachHook"), 1u);
    expectBalancesAgree();
    look("garden-second-page");
}

TEST_F(Garden, PricesAreHeldAgainstWhatThePlayerHas) {
    using Part = eExspendRequire;
    logIn();
    const struct {
        // When true, all parts of the price are demanded, and the first one short in the order
        // level, gold, money, treasure is named. When false, level 40, 100 gold or 50 gems is
        // enough alone: level 39 with 99 gold and 50 gems passes without a peach.
        bool all;
        int level, gold, money, peaches;
        // As a result, Part::All means that nothing is missing.
        Part missing;
        bool takesMoney;
    } cases[] = {
        {false, 40, 0, 0, 0, Part::All, false},       {false, 39, 100, 0, 0, Part::All, false},
        {false, 39, 99, 50, 0, Part::All, true},      {false, 39, 99, 49, 2, Part::Money, true},
        {false, 39, 99, 49, 1, Part::Treasure, true}, {true, 39, 0, 0, 0, Part::Level, true},
        {true, 40, 99, 0, 0, Part::Gold, true},       {true, 40, 100, 49, 0, Part::Money, true},
        {true, 40, 100, 50, 1, Part::Treasure, true}, {true, 40, 100, 50, 2, Part::All, true},
    };
    for (const auto& each : cases) {
        // The distance from the start of the table is the row's index, so a failure tells which
        // case it was.
        SCOPED_TRACE(&each - cases);
        g_GetHeroCard()->level = static_cast<uint16_t>(each.level);
        // Changes the client's copies alone, so the balances are not compared with the server's in
        // this test.
        g_GetPlayerData()->gold = each.gold;
        g_GetPlayerData()->money = each.money;
        g_GetBackpack()->newNumById(kPeach, each.peaches);
        // Treasures are written as id_count, so 26_2 asks for two peaches: one is a shortfall, two
        // are enough. The malformed entries between must not add a demand, or the last row could
        // not pass.
        const strExspendPrice price{each.all, 40, 100, 50, ExplainTreasure("6_1;junk;7_;26_2")};
        EXPECT_EQ(gardenPrice::shortfall(price), each.missing);
        EXPECT_EQ(gardenPrice::IsMustExspendMoney(price), each.takesMoney);
        if (each.missing == Part::Treasure) {
            EXPECT_THAT(gardenPrice::describe(price, eExspendDecribe::Shortfall, Part::Treasure, {}),
                        testing::HasSubstr("Garden Peach"));
        }
    }
}

TEST_F(Garden, PiecesCombineThroughTheGardenAndLeaveTheBackpackInStep) {
    logIn();
    settle();
    EXPECT_TRUE(garden().RequestPeachPieceExchange(40));
    settle();
    const sandbox::Player veteran = server().player("veteran");
    EXPECT_EQ(veteran.propCount(40), 7);
    // Goes through what the server holds, so the pieces used up and whatever they became are both
    // compared.
    for (const auto& [prop, count] : veteran.props) EXPECT_EQ(g_GetBackpack()->countOf(prop), count) << prop;
}

TEST_F(Garden, ALogoutDropsWhatWasStillToBeAsked) {
    enter();
    // A won fight leaves the request for its gift waiting. Logging out before it is sent must drop
    // it, or it would go out for a player who is gone.
    garden().FightEndCallBack(1, false);
    features::onLogout();
    wait(1);
    EXPECT_EQ(sent("battlePeachGift"), 0u);
    EXPECT_EQ(garden().GetAttendantCount(), 0);
}

}  // namespace
