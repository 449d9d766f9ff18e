/*
 * Draws cards from the summoning contracts and checks the payment, the ceremony, the reveals and
 * the way back to the list. A draw goes from a contract's cell to its page, then to the ceremony
 * and the request, and ends with the cards to take. Some tests hand a reply of their own to
 * ContractLoading, to fix which cards come or to break the reply. Payments that arrive while a
 * page is open must count without opening it anew.
 */
#include "Classes/logic/summon/ContractLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/net/Reply.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/summon/SignContractPage.h"
#include "tests/journeys/growth/GrowthJourney.h"
#include "tests/support/journey/Help.h"

namespace {

using sandbox::Player;
using testing::ElementsAre;

class Summon : public GrowthJourney {
protected:
    /// Pays for one card of the second contract.
    static constexpr int kSeal = 18;

    // Hides the open() of the base class: these tests start at the list of contracts, not at
    // refining.
    void open() {
        logIn();
        tap("askgodBtn");
        waitForWidget("cellPanel_1");
    }

    // Adds the gems, in the client's data and on the label, to the gold, cards and props that the
    // base class compares.
    void expectGemsAndGoodsToAgree() {
        const Player player = veteran();
        EXPECT_EQ(g_GetPlayerData()->money, player.money);
        EXPECT_EQ(textOf("contractPagePanel/moneyNum"), std::to_string(player.money));
        expectToAgreeWithServer();
    }

    // What a finished or failed draw must leave: no contract page, no ceremony over the list, and
    // the bottom bar that the ceremony hides.
    void expectListAndBottomBar() {
        EXPECT_FALSE(screen::find<SignContractPage>());
        EXPECT_FALSE(sees("effectBg"));
        EXPECT_TRUE(sees("homepageBtn"));
    }
};

TEST_F(Summon, TenCardsAreDrawnAfterTheCeremony) {
    const size_t cardsBefore = server().player("veteran").cards.size();
    open();
    EXPECT_EQ(textOf("numLabelAtlas_1"), "12");
    EXPECT_EQ(textOf("priceLabelAtlas_1"), "100");
    EXPECT_FALSE(sees("returnBtn"));
    saveScreen("summon-list");
    tap("cellPanel_1");
    saveScreen("summon-contract");

    tap("signBtn3");
    EXPECT_FALSE(sees("homepageBtn"));
    wait(0.9f);
    saveScreen("summon-circle");
    wait(1.9f);
    saveScreen("summon-stars");
    // After 0.9 + 1.9 = 2.8 seconds of ceremony nothing has been asked of the server yet.
    EXPECT_TRUE(server().requests("PleaseGod").empty());

    takeCards();
    // The first contract, ten cards.
    EXPECT_THAT(lastRequest("PleaseGod"), ElementsAre(testing::_, "1", "10"));
    EXPECT_EQ(server().player("veteran").cards.size(), cardsBefore + 10);
    // Ten of the twelve props have paid for the draw, 12 - 10 = 2, so no gems were needed.
    EXPECT_EQ(textOf("numLabelAtlas_1"), "2");
    EXPECT_EQ(lastRequest("getRewardMsg").back(), "3");
    expectGemsAndGoodsToAgree();
    expectListAndBottomBar();
}

TEST_F(Summon, CardsAreRevealedWeakestFirstAndOneWithoutAnEffectIsStillGained) {
    open();
    // The reply comes without a request, so the cards and their order are known. They are listed
    // with the qualities 5, 1, 0, 3 and must be shown as 1, 3, 5, while the one of quality 0 has
    // no reveal.
    ContractLoading::getInstance()->onDraw(Reply("", R"({"msg": {"deleteMoney": 7, "reward": [{"card": [
        {"playerCardId": 9005, "icon": 701, "qualityId": 5, "star": 1, "maxStar": 4},
        {"playerCardId": 9001, "icon": 201, "qualityId": 1, "star": 1, "maxStar": 2},
        {"playerCardId": 9000, "icon": 301, "qualityId": 0},
        {"playerCardId": 9003, "icon": 303, "qualityId": 3, "star": 1, "maxStar": 4}]}]}})"));

    std::vector<uint32_t> shown;
    waitFor(
        [&] {
            const auto* picture = screen::find<cCardSprite>();
            // Must come before the picture is used, as there is no card sprite to ask once the
            // ceremony is over.
            if (!sees("effectBg")) return true;
            // A new picture id marks the next reveal. Two cards in a row with the same picture
            // would count as one, so the reply uses different kinds.
            if (shown.empty() || shown.back() != picture->GetPictureId()) {
                shown.push_back(picture->GetPictureId());
                wait(0.4f);
                saveScreen("summon-reveal-" + std::to_string(shown.size()) + "a");
                if (shown.size() == 1) return false;
                wait(0.9f);
                saveScreen("summon-reveal-" + std::to_string(shown.size()) + "b");
            }
            return false;
        },
        "the reveals to end");
    EXPECT_THAT(shown, ElementsAre(201, 303, 701));
    // Not shown, yet in the bag.
    EXPECT_TRUE(g_GetCardBag()->GetCardByID(9000));
    // The reply's "deleteMoney" is the balance after the draw, not the amount taken.
    EXPECT_EQ(g_GetPlayerData()->money, 7);
}

TEST_F(Summon, ALimitedContractIsPaidInGemsAndThenRefused) {
    open();
    tap("cellPanel_4");
    EXPECT_EQ(textOf("signFont"), "Summon 5");
    saveScreen("summon-only-multiple");
    expectHelpFrom(*this, "helpBtn");
    tap("closeBtn");

    // One draw is left. Once it is used the label is gone, and the next tap on the cell is refused
    // by the server before a page opens.
    EXPECT_EQ(textOf("numLabelAtlas_2_5"), "1");
    tap("cellPanel_5");
    tap("signBtn");
    takeCards();
    EXPECT_EQ(server().player("veteran").money, 20'000 - 300);
    expectGemsAndGoodsToAgree();
    EXPECT_FALSE(sees("numLabelAtlas_2_5"));
    saveScreen("summon-list-end");

    tap("cellPanel_5");
    waitForText(server().requests("allowBuyMonthCard").back().error);
    EXPECT_FALSE(screen::find<SignContractPage>());
}

TEST_F(Summon, APlayerWhoIsShortIsToldAndSentToRecharge) {
    // One gem short of the price of 100, and without props that could pay in place of gems.
    server().arrange("veteran", [](Player& player) {
        player.money = 99;
        player.props.clear();
    });
    open();
    tap("cellPanel_2");
    waitForText("You need a Royal Seal");
    tap("tbSure");

    tap("cellPanel_1");
    tap("signBtn2");
    waitForText(g_Text("ContractPage_money"));
    // After the try for one card the dialog just closes. After the try for ten below, the same
    // button leads to the page for buying gems.
    tap("tbSure");
    EXPECT_FALSE(screen::find<ExchangePage>());
    tap("signBtn3");
    tap("tbSure");
    waitForNode<ExchangePage>();
    EXPECT_TRUE(server().requests("PleaseGod").empty());
}

TEST_F(Summon, GemsThatComeWhileAContractIsOpenPayForItsDraw) {
    server().arrange("veteran", [](Player& player) {
        player.money = 99;
        player.props.clear();
    });
    open();
    tap("cellPanel_1");
    tap("signBtn2");
    waitForText(g_Text("ContractPage_money"));
    tap("tbSure");

    // Both sides need the new sum: the server to accept the draw, and the client, through the
    // push, to offer it. 99 + 1000 = 1099 covers ten cards at 100 each.
    server().arrange("veteran", [](Player& player) { player.money = 1099; });
    server().push(g_GetPlayerId(), R"({"type": 20, "msg": {"addMoney": 1000, "money": 1099}})");
    receivePushes();
    // The present's own dialog has to be closed before the contract can be signed.
    waitForText(g_Text("exchangeMoney_num", 1000));
    tap("tbSure");
    tap("signBtn3");
    EXPECT_FALSE(seesText(g_Text("ContractPage_money")));
    EXPECT_TRUE(sees("effectBg")) << "the ceremony begins";
    saveScreen("summon-after-recharge");
    takeCards();
    EXPECT_THAT(lastRequest("PleaseGod"), ElementsAre(testing::_, "1", "10"));
    expectGemsAndGoodsToAgree();
}

TEST_F(Summon, ASealThatAPaymentBringsCountsOnTheOpenList) {
    // The list opens with a count of 0, so the 1 below can only come from the present.
    server().arrange("veteran", [](Player& player) { player.props.erase(kSeal); });
    open();
    EXPECT_EQ(textOf("numLabelAtlas_2"), "0");
    receivePresent({.props = {{kSeal, 1}}});
    EXPECT_EQ(textOf("numLabelAtlas_2"), "1");
    saveScreen("summon-list-after-present");
    tap("cellPanel_2");
    EXPECT_TRUE(screen::find<SignContractPage>()) << "the seal pays for a card";
    expectToAgreeWithServer();
}

TEST_F(Summon, ADrawThatBringsNothingGivesTheListAndTheBottomBarBack) {
    open();
    // Taken away on the server after the login. The client still counts its seals and starts the
    // draw, so the refusal comes with the reply.
    server().arrange("veteran", [](Player& player) { player.props.clear(); });
    tap("cellPanel_2");
    EXPECT_EQ(textOf("sign3Font"), "Summon 2");
    tap("signBtn3");
    waitForText("not have enough of that item");
    expectListAndBottomBar();

    // One reply cannot be parsed, the other is sound but brings no cards. Both must end the
    // ceremony just as a refusal does.
    for (const char* reply : {"not JSON", R"({"msg": {"reward": []}})"}) {
        tap("cellPanel_2");
        tap("signBtn2");
        // The page is handed over by hand because onDraw() is called here directly, right after
        // the tap and ahead of the ceremony's own request.
        ContractLoading::getInstance()->setM_signContractPage(screen::find<SignContractPage>());
        ContractLoading::getInstance()->onDraw(Reply("", reply));
        expectListAndBottomBar();
    }
}

}  // namespace
