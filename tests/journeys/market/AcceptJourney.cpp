/*
 * Plays the accepting side of the market through its pages and checks that client and server agree
 * afterwards. An offer is made or already listed, then found by one of the searches, opened and
 * confirmed; goods from a trade between players are fetched from the warehouse. Further tests
 * cover goods that are lacking and a deal withdrawn while its page is open. The last test needs no
 * journey and feeds damaged descriptions straight to the trade log.
 */
#include "Classes/model/market/PlayerTradeLog.h"
#include "engine/input/TextInput.h"
#include "tests/journeys/market/MarketJourney.h"
#include "tests/support/journey/Help.h"

namespace {

using Accepting = MarketJourney;
using testing::ElementsAre;

// Three visits in a row: one account offers, the rival accepts, and the first returns to collect.
// The order matters, since each visit builds on what the one before left on the server.
TEST_F(Accepting, TwoPlayersTradeAndBothCollectFromTheWarehouse) {
    earlierVisit([&] {
        enterMarket();
        startOffer(kCaptain);
        wantByName(0, "Gate", kWarden);
        startWantingProp(1, kTea);
        // Raises the wanted tea from 1 to 2, the amount that arrives at the end.
        tap("add1Btn");
        tap("confirmBtn");
        confirmDeal();
        tap("confirmBtnB");
    });
    earlierVisit([&] {
        enterMarket("rival");
        tap("findDeal");
        choose(3);
        tap(cellOf(ownCard(kWarden)));
        // The sign marks deals that the player cannot pay for, and the rival owns both things
        // wanted here.
        EXPECT_FALSE(sees(part("label_sign", kNewDeal)));
        saveScreen("found_deals");
        openDeal(kNewDeal);
        // What is owned and what would be left: 3 teas less the 2 wanted leave 1.
        EXPECT_EQ(textOf("label_num2_1"), "3->1");
        EXPECT_FALSE(sees("mFindDDCdtPagePanel/cellPanel_2"));
        saveScreen("accept");
        tap("confirmDealBtn");
        saveScreen("accept_confirm");
        tap("confirmBtnA");
        saveScreen("accept_done");
        tap("confirmBtnB");
        EXPECT_EQ(openPages(), 1u);
        expectInStep("rival");

        collectFromWarehouse();
        // The collected card is the last in the bag, and it has kept the level that it had with
        // its former owner.
        EXPECT_EQ(g_GetCardBag()->GetAllCard().back()->cardName, "Bone Captain");
        EXPECT_EQ(g_GetCardBag()->GetAllCard().back()->level, 35);
        expectInStep("rival");
    });

    enterMarket();
    tap("myDeal");
    EXPECT_EQ(textOf(part("label_2", kNewDeal)), "Traded");
    tap("returnBtn");
    collectFromWarehouse();
    EXPECT_EQ(g_GetCardBag()->GetCardTypeNum(kWarden), 2);
    EXPECT_EQ(g_GetCardBag()->GetCardTypeNum(kCaptain), 0);
    EXPECT_EQ(g_GetBackpack()->countOf(kTea), 5 + 2);
    EXPECT_EQ(cardOf("rival", kWarden), 0);
    expectInStep();
}

TEST_F(Accepting, EachSearchFindsItsDeals) {
    enterMarket();
    expectHelpFrom(*this, "helpBtn");
    tap("myDeal");
    EXPECT_TRUE(seesText("nothing here"));
    tap("returnBtn");
    tap("findDeal");
    saveScreen("search_menu");

    choose(0);
    tap(cellOf(ownCard(kOwl)));
    EXPECT_TRUE(sees(buttonOf(kOwlForBread)) && sees(buttonOf(kOwlForBreadTwice)));
    EXPECT_FALSE(seesText("nothing here"));
    tap("returnBtn");
    tap(cellOf(ownCard(701)));
    EXPECT_TRUE(seesText("nothing here"));
    saveScreen("found_nothing");
    tap("returnBtn");
    tap("returnBtn");

    choose(2);
    saveScreen("search_name");
    searchName("Aldric");
    EXPECT_TRUE(sees("labelInit2"));
    // Part of a name is enough, and a lower-case one at that: "cro" finds the Iron Crocodile.
    searchName("cro");
    EXPECT_FALSE(sees("labelInit2") || sees("textArea"));
    saveScreen("cards_by_name");
    tap(buttonOf(kCrocodile));
    EXPECT_EQ(textOf(part("label_name", kCrocodileForKrakenAndTea)), "Iron Crocodile");
    // The field's widget still exists below the list of results. A tap on its place must not open
    // the keyboard for it.
    tap(waitForWidget("tfName")->worldCenter());
    EXPECT_FALSE(engine::TextInput::instance().receiver()) << "the field is covered";
    tap("returnBtn");
    tap("returnBtn");

    choose(1);
    tap("sortBtn");
    tap("textBtn_7");
    tap("findBtn");
    // The chosen rarity is sent as both ends of the range, followed by the player's own id.
    EXPECT_THAT(lastRequest("getTradeListByStarQualityId"), ElementsAre("4", "4", std::to_string(g_GetPlayerId())));
    EXPECT_TRUE(sees("labelInit2"));
    tap("returnBtn");
    choose(1);
    tap("findBtn");
    saveScreen("deals_by_rarity");
    openDeal(kCrocodileForKrakenAndTea);
    tap("checkBtn");
    EXPECT_TRUE(seesText("Sage Owl X1"));
    tap("returnBtn");
    confirmDeal();
    tap("closeBtnB");
    EXPECT_EQ(openPages(), 1u);
    EXPECT_EQ(cardOf("veteran", kKraken), 0);
    expectInStep();
}

TEST_F(Accepting, ADealFoundByNameIsAccepted) {
    enterMarket();
    tap("findDeal");
    choose(2);
    searchName("cro");
    tap(buttonOf(kCrocodile));
    openDeal(kCrocodileForKrakenAndTea);
    confirmDeal();
    tap("confirmBtnB");
    EXPECT_EQ(cardOf("veteran", kKraken), 0);
    expectInStep();
    // A single step back from the search by name leads to the market's front page.
    tap("returnBtn");
    EXPECT_EQ(openPages(), 1u);
}

TEST_F(Accepting, WhatIsWantedTwiceMustBeOwnedTwice) {
    enterMarket();
    tap("findDeal");
    choose(1);
    tap("findBtn");
    EXPECT_FALSE(sees(part("label_sign", kOwlForBread)));

    // Both deals want the same thing in two slots. Owning enough for one slot is not enough, so
    // the second slot is the one marked as lacking.
    for (const int deal : {kCaptainForTwoWardens, kOwlForBreadTwice}) {
        EXPECT_TRUE(waitForWidget("cardScrollView")->findByName(part("label_sign", deal))->isVisible());
        openDeal(deal);
        EXPECT_EQ(textOf("mFindDDCdtPagePanel/label_3_1"), "You lack this");
        EXPECT_FALSE(isUsable("confirmDealBtn"));
        if (deal == kOwlForBreadTwice) {
            // The first slot takes 3 of the 5 owned, and the 2 left do not cover the second.
            EXPECT_EQ(textOf("label_num2_0"), "5->2");
            saveScreen("accept_lacking");
        } else {
            EXPECT_FALSE(sees("label_3_0"));
        }
        tap("returnBtn");
    }
}

TEST_F(Accepting, ADealWithdrawnMeanwhileIsRefusedAndCostsNothing) {
    tradeAs("rival", "trade", {cardOf("rival", kCrocodile), "403;603", "6_1"});
    enterMarket();
    tap("findDeal");
    choose(1);
    tap("findBtn");
    openDeal(kNewDeal);
    // The deal is withdrawn while its page is already open, so the client learns of it only from
    // the server's refusal.
    tradeAs("rival", "cancelTrade", {kNewDeal});

    confirmDeal();
    waitForText("has been cancelled");
    tap("confirmBtnA");
    const std::string given =
        std::to_string(cardOf("veteran", kKraken)) + ";" + std::to_string(cardOf("veteran", kWarden));
    // One request from confirmDeal and another from the button tapped after the refusal. Both must
    // name the same two cards, joined by a semicolon in the order in which they are wanted.
    ASSERT_EQ(server().requests("agreeTrade").size(), 2u);
    for (const sandbox::Request& request : server().requests("agreeTrade")) EXPECT_EQ(request.params.at(2), given);
    expectInStep();
}

TEST(TradeLog, ADescriptionThatDoesNotParseLeavesADealWithoutItems) {
    // The first description breaks off in the middle of its JSON, and its finish time is far
    // beyond 32 bits. The second has four empty entries where a deal holds at most three wanted
    // items.
    const JsonDocument reply = JsonDocument::parse(R"({"list": [
        {"tradeId": 1, "finishTime": 1e300, "des": "{\"main\": {"},
        {"tradeId": 2, "des": "{\"main\": {\"cardId\": 12}, \"cardIds\": [{}, {}, {}, {}]}"}]})");
    const PlayerTradeLogList list(reply.root());
    EXPECT_FALSE(list.findCardById(1));
    EXPECT_TRUE(list.findById(1)->wantedItems().empty());
    // The time left is capped at the largest 32-bit value instead of wrapping round.
    EXPECT_EQ(list.findById(1)->secondsLeft(0), UINT32_MAX);
    EXPECT_EQ(list.findCardById(2)->cardId, 12u);
    EXPECT_EQ(list.findById(2)->wantedItems().size(), 3u);
}

}  // namespace
