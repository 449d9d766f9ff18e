/*
 * Covers the goods page and the popup that offers props during play: refilling stamina and energy,
 * healing and reviving cards, combining pieces, and buying what is lacking. Most tests arrange the
 * player, log in, open the page and then compare labels, requests and the server's player. Several
 * change the server again while a dialog is open, to see how the client copes with news or a
 * refusal. The popup tests instead add the layer straight to the running scene and collect what it
 * reports in m_results.
 */
#include "Classes/model/goods/Props.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "tests/journeys/goods/GoodsJourney.h"

namespace {

using testing::ElementsAre;

class Props : public GoodsJourney {
protected:
    void openPopup(int kind) {
        // The callback keeps a pointer to the fixture and appends to one list, so results of
        // popups opened one after another add up in order.
        g_AddToRunningScene(UseGoodsLayer::create(kind, [this](int result) { m_results.push_back(result); }));
    }

    std::vector<int> m_results;
};

TEST(PieceRecipe, ReadsEachHalfOnItsOwn) {
    const std::tuple<const char*, int, int> cases[] = {
        {"17_5", 17, 5}, {"", -1, -1}, {"17", -1, -1}, {"17_5,18_2", 17, -1}};
    for (const auto& [param, whole, needed] : cases) {
        EXPECT_EQ(PieceRecipe(param).wholeId, whole) << param;
        EXPECT_EQ(PieceRecipe(param).needed, needed) << param;
    }
}

TEST_F(Props, StaminaAndEnergyAreRefilledUntilFullOrOutOfProps) {
    server().arrange("veteran", [&](sandbox::Player& player) {
        // From 19 the first bread gives 29 and the second is cut off at the full 30. After that
        // the button must be disabled although three of the five breads are left.
        player.stamina = {19, server().now()};
        player.energy = {1, server().now()};
        player.props[kTea] = 1;
    });
    logIn();
    tap("goodsBtn");
    EXPECT_FALSE(sees("returnBtn"));
    // The button of the tab on show is disabled, which tells that the page opens on props.
    EXPECT_FALSE(isUsable("propBtn"));
    EXPECT_FALSE(sees("textButton_10")) << "a stone is not used from here";
    EXPECT_FALSE(sees("cellPanel_40")) << "pieces have a tab of their own";
    saveScreen("props");

    tap("textButton_6");
    // The dialog shows the count held and the count that would remain after the use, here 5 and 4.
    EXPECT_EQ(textOf("nowNumLA") + ">" + textOf("nextNumLA"), "5>4");
    saveScreen("use_stamina");
    tap("useBtn");
    EXPECT_EQ(textOf("powerLA_1"), "29");
    tap("useBtn");
    EXPECT_EQ(textOf("powerLA_1"), "30");
    EXPECT_FALSE(isUsable("useBtn"));
    tap("usePanel/closeBtn");
    EXPECT_EQ(textOf("labelAtlas_6"), "3");

    tap("textButton_8");
    tap("useBtn");
    EXPECT_EQ(textOf("energyLA_1"), "2");
    EXPECT_FALSE(isUsable("useBtn"));
    saveScreen("use_energy");
    tap("usePanel/closeBtn");
    // The single tea is spent, and its row must stay on the page with a count of 0.
    EXPECT_EQ(textOf("labelAtlas_8"), "0");
    expectInStep();
}

TEST_F(Props, TheOpenDialogFollowsTheStaminaRefreshAndKeepsTheCardsPicked) {
    const auto refresh = [this](int stamina) {
        // This changes the server alone; the wait then lasts until the client has fetched the new
        // value by itself, without a tap.
        server().arrange("veteran", [&](sandbox::Player& player) { player.stamina = {stamina, server().now()}; });
        waitFor([&] { return g_GetPlayerData()->stamina == stamina; }, "the stamina refresh", 65);
    };
    server().arrange("veteran", [&](sandbox::Player& player) {
        player.stamina = {19, server().now()};
        player.props[kHerb] = 2;
        for (sandbox::Card& card : player.cards) card.wounds = 10;
    });
    logIn();
    tap("goodsBtn");
    tap("textButton_6");
    EXPECT_EQ(textOf("powerLA_1"), "19");
    refresh(30);
    EXPECT_EQ(textOf("powerLA_1"), "30");
    // At full stamina the use would take nothing, so the remaining count goes back to the held 5.
    EXPECT_EQ(textOf("nextNumLA"), "5") << "none can be used now";
    EXPECT_FALSE(isUsable("useBtn"));
    saveScreen("use_stamina_refreshed");
    tap("usePanel/closeBtn");

    tap("textButton_20");
    pickCard(0);
    EXPECT_EQ(textOf("nextNumLA"), "1");
    refresh(12);
    // Two herbs are held and one card is picked, which leaves 1. A refresh that rebuilt the dialog
    // would lose the pick and show 2.
    EXPECT_EQ(textOf("nextNumLA"), "1") << "the pick stays";
    EXPECT_TRUE(isUsable("useBtn"));
    expectInStep();
}

TEST_F(Props, ARefusedUseChangesNothingAndCanBeTriedAgain) {
    server().arrange("veteran", [&](sandbox::Player& player) { player.stamina = {5, server().now()}; });
    logIn();
    tap("goodsBtn");
    tap("textButton_6");
    // The client is not told that the bread is gone, so it still shows 5 and sends a use that the
    // server has to refuse.
    server().arrange("veteran", [](sandbox::Player& player) { player.props.erase(kBread); });
    tap("useBtn");
    waitForText("not have enough");
    EXPECT_EQ(textOf("nowNumLA"), "5");

    server().arrange("veteran", [](sandbox::Player& player) { player.props[kBread] = 5; });
    tap("useBtn");
    // The second try goes through the same open dialog: 5 + 10 = 15, with nothing taken for the
    // refused one.
    EXPECT_EQ(textOf("powerLA_1"), "15");
    expectInStep();
}

TEST_F(Props, AsManyCardsAreHealedAsPropsAreHeldAndOneBellRevivesAll) {
    std::vector<int> ids;
    server().arrange("veteran", [&](sandbox::Player& player) {
        player.props[kHerb] = 2;
        for (sandbox::Card& card : player.cards) {
            ids.push_back(card.id);
            // The id is added first, so the size is the card's place counted from 1: cards 1 to 7
            // are wounded, 8 to 10 are fallen, and later ones are left alone.
            if (ids.size() <= 7) card.wounds = 10;
            card.fallen = ids.size() > 7 && ids.size() <= 10;
        }
    });
    logIn();
    tap("goodsBtn");
    tap("textButton_20");
    EXPECT_FALSE(isUsable("useBtn"));
    for (const int position : {0, 1, 2, 0, 3}) pickCard(position);  // The third is refused; dropping one makes room.
    EXPECT_EQ(textOf("nextNumLA"), "0");
    saveScreen("use_healing");
    tap("useBtn");
    // Cards 0 and 1 used up both herbs, 2 was turned away, 0 was dropped and 3 took its place.
    // That leaves ids[1] and ids[3], sent in one string with a semicolon between them.
    EXPECT_EQ(lastRequest("useTreasure").at(2),
              R"({"playerCardId":")" + std::to_string(ids[1]) + ";" + std::to_string(ids[3]) + R"(","num":2})");
    EXPECT_EQ(textOf("nowNumLA"), "0");
    expectInStep();
    tap("usePanel/closeBtn");

    tap("textButton_23");
    // Three cards have fallen, in positions 0 to 2, so this tap hits no card and must not enable
    // the button.
    pickCard(3);
    EXPECT_FALSE(isUsable("useBtn")) << "the fourth cell is empty";
    pickCard(1);
    tap("useBtn");
    EXPECT_EQ(textOf("nowNumLA"), "1");
    // One card was picked, yet all the fallen ones must be up again for a single bell.
    for (const int id : ids) EXPECT_FALSE(server().player("veteran").card(id).fallen);
    saveScreen("use_reviving_none");
    expectInStep();
}

TEST_F(Props, PiecesAreCombinedWhileThereAreEnough) {
    server().arrange("veteran", [](sandbox::Player& player) { player.props[40] = 7; });
    logIn();
    tap("goodsBtn");
    tap("propCoBtn");
    EXPECT_FALSE(sees("propPagePanel"));
    EXPECT_FALSE(sees("textButton_41"));
    // The labels join to four held of ten needed, which is why prop 41 has no button to combine
    // it.
    EXPECT_EQ(textOf("label_41_4") + textOf("labelAtlas_41_3"), "4/10");
    saveScreen("pieces");

    tap("textButton_40");
    dismissRewards();
    // The recipe takes 5 of the 7 pieces. The 2 left are too few for another round, so the row
    // changes to its other label.
    EXPECT_EQ(textOf("label_40_4"), "2");
    EXPECT_EQ(textOf("labelAtlas_40"), "13");
    EXPECT_TRUE(sees("label_40_5"));
    expectInStep();
}

TEST_F(Props, AfterACutReplyOnlyThePlayerSendsTheCombinationAgain) {
    const auto carriedOut = [this] {
        // Requests with error code 0 are those the server carried out, even if the client never
        // got the whole answer.
        return std::ranges::count(server().requests("fusionForChip"), 0, &sandbox::Request::errorCode);
    };
    server().arrange("veteran", [](sandbox::Player& player) { player.props[40] = 12; });
    logIn();
    tap("goodsBtn");
    tap("propCoBtn");
    // The server has combined, but its answer breaks off: a quiet second try would combine again.
    server().inject({.kind = sandbox::Fault::Kind::Cut, .match = "fusionForChip"});
    tap("textButton_40");
    waitForText(g_Text("messagebox_network"));
    // This leaves time for an unwanted automatic retry to show itself; the count must still be 1
    // and the pieces 12 - 5 = 7.
    wait(5);
    EXPECT_EQ(carriedOut(), 1);
    EXPECT_EQ(server().player("veteran").props[40], 7);
    saveScreen("pieces_cut_reply");

    // Confirming the message sends the request again, so a second combination takes the pieces
    // from 7 to 2.
    tap("tbSure");
    dismissRewards();
    EXPECT_EQ(carriedOut(), 2);
    EXPECT_EQ(server().player("veteran").props[40], 2);
}

TEST_F(Props, WithoutPiecesTheTabSaysSo) {
    logIn("rival");
    tap("goodsBtn");
    tap("propCoBtn");
    EXPECT_TRUE(sees("textAreaInit"));
    saveScreen("pieces_none");
}

TEST_F(Props, ThePopupSellsWhatIsLackingAndReportsHowItEnded) {
    server().arrange("veteran", [&](sandbox::Player& player) {
        // With no props at all, the popup has to offer buying in place of using.
        player.props.clear();
        player.energy = {0, server().now()};
    });
    logIn();

    openPopup(useGoods::kEnergy);
    EXPECT_FALSE(isUsable("use1Button"));
    EXPECT_EQ(textOf("usegoods2LabelBMFont"), "Buy");
    saveScreen("popup_energy");
    tap("use2Button");
    buyAndConfirm();
    EXPECT_EQ(lastRequest("shop").at(1), "17");
    EXPECT_EQ(textOf("goods2_usednumLabel"), "1");
    tap("use2Button");
    tap("useBtn");
    tap("usePanel/closeBtn");
    EXPECT_EQ(textOf("goods2_usednumLabel"), "0");
    tap("giveUpBtn");
    // The list holds the one use; giving up the energy popup added nothing to it.
    EXPECT_THAT(m_results, ElementsAre(useGoods::kUsed)) << "closing this kind reports nothing";

    openPopup(useGoods::kStamina);
    tap("giveUpBtn");

    openPopup(useGoods::kRevival);
    EXPECT_EQ(waitForWidget("use1Button")->tag(), 13);
    EXPECT_EQ(waitForWidget("use2Button")->tag(), 14);
    tap("giveUpBtn");
    tap("cancelBtnA");
    // The cancelled question returned to the popup without a report, so giving up can be chosen
    // again and this time confirmed.
    tap("giveUpBtn");
    saveScreen("popup_give_up");
    tap("confirmBtnA");
    EXPECT_FALSE(sees("usegoodsPanel"));
    // Closing the stamina popup reports kClosed at once, while the revival popup reports kGaveUp
    // after its question is confirmed.
    EXPECT_THAT(m_results, ElementsAre(useGoods::kUsed, useGoods::kClosed, useGoods::kGaveUp));
    expectInStep();
}

}  // namespace
