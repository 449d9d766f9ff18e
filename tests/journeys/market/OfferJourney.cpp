/*
 * Plays the market's offer and own-deals pages by tapping widgets, then checks both the requests
 * sent and the state the client is left in. A deal is built up slot by slot on a summary page,
 * from pickers that return to it, and goes to the server as one "trade" request. Where deals must
 * already exist, they are placed directly on the server before the client enters the market. The
 * tests therefore depend on order: arrange, enter, pick the own card, fill the wanted slots,
 * confirm.
 */
#include "tests/journeys/market/MarketJourney.h"

namespace {

using Offering = MarketJourney;
using testing::ElementsAre;

TEST_F(Offering, ADealIsComposedInEveryWayAndSent) {
    enterMarket();
    saveScreen("market");
    // Kept now because the card leaves the bag when the deal is sent, while the request and the
    // final bag check still need its id.
    const int offered = ownCard(kCaptain).playerCardId;
    tap("proposedDeal");
    saveScreen("own_cards");
    tap(cellOf(ownCard(kCaptain)));
    EXPECT_TRUE(sees("label_tip"));
    saveScreen("card_details");
    tap("confirmBtn");
    EXPECT_EQ(textOf("mainCardName") + " " + textOf("mainCardLevel"), "Bone Captain 35");
    // An offered card alone makes no deal: the button stays unusable until the first wanted slot
    // is filled further down.
    EXPECT_FALSE(isUsable("confirmDealBtn"));
    saveScreen("offer_empty");
    // The page depth with the summary on top. It is compared again once the slots are filled, so a
    // picker that left one of its pages open would show as a larger number.
    const size_t summaryOnTop = openPages();

    tap("checkBtn");
    EXPECT_TRUE(seesText("Abyss Kraken X1") && seesText("Silk Snare X10"));
    saveScreen("records");
    tap("returnBtn");

    choose(1);
    saveScreen("wanted_kind");
    choose(0);
    saveScreen("wanted_card");
    choose(0);
    tap(cellOf(ownCard(kOwl)));
    EXPECT_FALSE(sees("label_tip"));
    tap("confirmBtn");
    EXPECT_EQ(textOf("label_name_1"), "Sage Owl");
    EXPECT_TRUE(isUsable("confirmDealBtn"));

    // Slot 2 this time, by rarity instead of from the list of own cards. The choice on the sort
    // panel becomes the argument of the search request checked below.
    choose(2);
    choose(0);
    choose(1);
    tap("sortBtn");
    saveScreen("rarity_choices");
    tap("textBtn_9");
    EXPECT_FALSE(sees("labelInit"));
    tap("findBtn");
    EXPECT_THAT(lastRequest("getCardListByStarQ"), ElementsAre("5", "2"));
    saveScreen("cards_by_rarity");
    tap(buttonOf(434));
    tap("confirmBtn");

    wantByName(0, "warden", kWarden);

    // Slot 1 already holds the Sage Owl, so this also checks that a slot can be filled anew with
    // something of another kind.
    startWantingProp(1, kBread);
    for (const char* button : {"add1Btn", "sub2Btn", "add2Btn", "sub1Btn"}) tap(button);
    // Cancelling goes back to the list of props, not to the summary, so another prop can be picked
    // at once. Nothing of the bread may reach the request.
    tap("cancelBtn");
    saveScreen("props");
    tap(buttonOf(kRoast));
    saveScreen("prop_count");
    tap("confirmBtn");
    EXPECT_EQ(textOf("label_name_1") + " " + textOf("label_num_1"), "Hearty Roast X10");
    EXPECT_EQ(openPages(), summaryOnTop) << "each picker has closed its steps";
    saveScreen("offer");

    tap("confirmDealBtn");
    saveScreen("offer_confirm");
    tap("confirmBtnA");
    // Wanted cards are joined by ";" in slot order and props are written as kind_count. Slot 0
    // gives 603, slot 2 gives 434, and slot 1, where the roast replaced the owl, gives "7_10".
    EXPECT_THAT(lastRequest("trade"),
                ElementsAre(std::to_string(g_GetPlayerId()), std::to_string(offered), "603;434", "7_10"));
    saveScreen("offer_sent");
    tap("confirmBtnB");
    EXPECT_EQ(openPages(), 1u);
    EXPECT_FALSE(g_GetCardBag()->GetCardByID(offered));
    expectInStep();

    startOffer(kOwl);
    EXPECT_FALSE(isUsable("confirmDealBtn")) << "a new deal starts empty";
}

TEST_F(Offering, ARefusedOfferKeepsTheCardAndTheQuestion) {
    enterMarket();
    startOffer(433);
    startWantingProp(0, kBread);
    tap("confirmBtn");
    confirmDeal();
    // The only wish is a prop, so the list of wanted cards is sent empty.
    EXPECT_EQ(lastRequest("trade").at(2), "");
    waitForText("out of your teams");
    // A refusal leaves the question open, whereas an accepted offer goes on to confirmBtnB.
    EXPECT_TRUE(sees("confirmBtnA"));
    expectInStep();
}

TEST_F(Offering, OnlyTradableCardsAreListedInTheOrderLastChosen) {
    // The tag of a cell's front child is the player card id. The list is read afresh on each call,
    // so the result follows the current order.
    const auto firstListed = [&] { return waitForWidget("cardScrollView/cellPanel_0")->children().front()->tag(); };
    earlierVisit([&] {
        enterMarket();
        tap("proposedDeal");
        EXPECT_EQ(g_GetCardBag()->GetCardByID(firstListed())->level, 99);
        tap("sortBtn");
        saveScreen("sort_choices");
        tap("textBtn_1");
        EXPECT_TRUE(sees("sortPanel")) << "only a touch on the panel closes it";
    });

    enterMarket();
    // Marked before the page opens, so that the owl, which could be offered otherwise, is missing
    // from the list.
    ownCard(kOwl).marked = 1;
    tap("proposedDeal");
    EXPECT_EQ(textOf("labelSort"), "Lowest level");
    EXPECT_EQ(g_GetCardBag()->GetCardByID(firstListed())->level, 1);
    constexpr int kHero = 101, kCommon = 201, kMaterial = 902;
    for (const int kind : {kHero, kCommon, kMaterial, kOwl}) {
        EXPECT_FALSE(waitForWidget("cardScrollView")->findByName(cellOf(ownCard(kind)))) << kind;
    }
}

TEST_F(Offering, OwnDealsCountDownAndCanBeCancelledWhileOpen) {
    tradeAs("veteran", "trade", {cardOf("veteran", kOwl), "434", ""});
    // The first deal is 24 hours less 20 seconds old when the second is placed. On entering the
    // market, one has about 20 seconds left and the other nearly a whole day.
    server().advanceTime(24 * 3600 - 20);
    const int captain = cardOf("veteran", kCaptain);
    tradeAs("veteran", "trade", {captain, "603;304", "7_3"});
    const int ending = kNewDeal, fresh = kNewDeal + 1;

    enterMarket();
    tap("myDeal");
    const std::string before = textOf(part("time_LA", fresh));
    EXPECT_THAT(before, testing::StartsWith("23/59/"));
    saveScreen("my_deals");
    wait(25);
    // Comparing the times as strings works because each part has two digits: "23/59/30" sorts
    // before "23/59/55".
    EXPECT_LT(textOf(part("time_LA", fresh)), before);
    EXPECT_THAT(textOf(part("time_LA", ending)), testing::MatchesRegex("00/00/0[01]"));

    // This deal ran out during the 25 seconds spent on the list. Cancelling it is refused with a
    // message and its page stays open, hence the return by hand.
    openDeal(ending);
    tap("cancelDealBtn");
    waitForText("run out");
    wait(4);  // for the toast to fade
    tap("returnBtn");

    openDeal(fresh);
    saveScreen("my_deal");
    tap("checkBtn");
    EXPECT_THAT(lastRequest("getAllTradeLog"), ElementsAre("503"));
    tap("returnBtn");
    tap("cancelDealBtn");
    saveScreen("my_deal_cancelled");
    tap("confirmBtnA");
    EXPECT_EQ(openPages(), 1u);

    tap("myDeal");
    EXPECT_EQ(textOf(part("label_2", fresh)) + ", " + textOf(part("label_2", ending)), "Cancelled, Ran out");
    EXPECT_FALSE(sees(part("time_LA", fresh)));
    openDeal(fresh);
    EXPECT_FALSE(isUsable("cancelDealBtn"));
    tap("returnBtn");
    tap("returnBtn");

    // Cancelling does not put the card straight back into the bag: it comes by way of the
    // warehouse and has to be collected. The owl of the deal that ran out returns as well.
    EXPECT_FALSE(g_GetCardBag()->GetCardByID(captain));
    collectFromWarehouse();
    EXPECT_TRUE(g_GetCardBag()->GetCardByID(captain));
    EXPECT_NE(cardOf("veteran", kOwl), 0);
    expectInStep();
}

}  // namespace
