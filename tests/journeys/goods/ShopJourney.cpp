/*
 * Tests the shop from its item records to finished purchases. The plain tests build a Shop from a
 * line of JSON and check its countdown and the prop it gives. The others open the shop through the
 * goods page, choose an amount in the buy dialog and confirm. They follow limits, lack of money,
 * presents and bundles, and then compare the client with the server.
 */
#include "Classes/logic/goods/ShopLoading.h"
#include "Classes/model/goods/Shop.h"
#include "engine/text/TextHolder.h"
#include "tests/journeys/goods/GoodsJourney.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Shopping : public GoodsJourney {
protected:
    void openShop(const std::string& account = "veteran") {
        logIn(account);
        tap("goodsBtn");
        tap("shopBtn");
    }
};

Shop itemOf(const std::string& json) {
    return Shop(JsonDocument::parse(json).root());
}

TEST(ShopItem, CountsDownToTheDailyRenewalOrToItsEnd) {
    const Shop daily = itemOf(R"({"isDAy": 1})");
    // Daily items renew at 16:00: noon leaves 4 hours, 16:00 itself leaves 0, and 20:00 leaves 20
    // hours until the next day's renewal.
    EXPECT_EQ(daily.secondsLeft(9 * kDay + 12 * kHour), 4 * kHour);
    EXPECT_EQ(daily.secondsLeft(9 * kDay + 16 * kHour), 0);
    EXPECT_EQ(daily.secondsLeft(9 * kDay + 20 * kHour), 20 * kHour);

    const Shop offer = itemOf(R"({"isDAy": 2, "endTime": 5000})");
    EXPECT_EQ(offer.secondsLeft(4000), 1000);
    // Past its end an offer has 0 seconds left, not a negative number.
    EXPECT_EQ(offer.secondsLeft(6000), 0);
}

TEST(ShopItem, KnowsItsPropOnlyWhenItGivesJustOne) {
    // One "id_count" pair names the prop. Two pairs, a missing count, a negative id and an empty
    // text all give 0.
    const std::pair<std::string, int> cases[] = {{"12_1", 12}, {"12_1;13_1", 0}, {"", 0}, {"12", 0}, {"-3_1", 0}};
    for (const auto& [ids, prop] : cases) {
        EXPECT_EQ(itemOf(R"({"treasureIds": ")" + ids + "\"}").soleTreasureId(), prop) << ids;
    }
}

TEST_F(Shopping, ADailyItemKeepsToItsLimitAndCountsDown) {
    // Sets the clock to 11:59:15 on the day before, 4 hours and 45 seconds ahead of the renewal.
    // The spare seconds keep the label at 4h 0m while the shop opens, and 61 more bring it to 3h
    // 59m.
    server().setTime((server().now() / kDay - 1) * kDay + 12 * kHour - 45);
    openShop();
    EXPECT_EQ(textOf("time_11"), "0d 4h 0m");
    EXPECT_EQ(textOf("label_11_2"), "Limit 5");
    EXPECT_FALSE(sees("time_1"));
    saveScreen("shop");
    wait(61);
    EXPECT_EQ(textOf("time_11"), "0d 3h 59m");

    tap("textButton_11");
    tap("add2Btn");
    tap("buyBtn");
    waitForText("more than you may buy");
    tap("tbSure");
    // The two taps down must stop at 1, because three single steps up then reach 4.
    for (const char* step : {"sub1Btn", "sub2Btn", "add1Btn", "add1Btn", "add1Btn"}) tap(step);
    EXPECT_EQ(textOf("numLabel"), "4");
    saveScreen("buy");
    tap("buyBtn");
    tap("tbCancel");
    // Neither the amount above the limit nor the cancelled purchase may have reached the server.
    EXPECT_TRUE(server().requests("shop").empty());

    ShopLoading::getInstance()->loadShopListForChche();  // The open dialog outlives the list it was made from.
    buyAndConfirm();
    EXPECT_FALSE(sees("buyPanel"));
    EXPECT_EQ(server().player("veteran").propCount(kRoast), 7);
    // Four at 20 each take 80 from 20000.
    EXPECT_EQ(textOf("moneyNum"), "19920");
    EXPECT_EQ(screen::widgets("labelAtlas_11").size(), 2u);
    expectInStep();

    tap("textButton_11");
    // Two more would make 4 + 2 = 6 against a limit of 5. The refusal leaves the dialog open,
    // unlike a purchase that succeeds.
    tap("add1Btn");
    buyAndConfirm();
    waitForText("over today's limit");
    EXPECT_TRUE(sees("buyPanel"));
    expectInStep();
}

TEST_F(Shopping, PropsThatAPaymentBringsCountOnTheOpenShop) {
    const auto heldRoasts = [this] {
        waitForWidget("labelAtlas_11");
        // The held count comes before the price.
        return dynamic_cast<engine::TextHolder&>(*screen::widgets("labelAtlas_11").front()).text();
    };
    openShop();
    const int before = server().player("veteran").propCount(kRoast);
    EXPECT_EQ(heldRoasts(), std::to_string(before));
    // The present arrives while the shop is open, and the count must follow without the page being
    // opened again.
    receivePresent({.props = {{kRoast, 2}}});
    EXPECT_EQ(heldRoasts(), std::to_string(before + 2));
    saveScreen("shop_after_present");
    expectInStep();
}

TEST_F(Shopping, TooLittleMoneyLeadsToTheRechargePageAndJustEnoughBuys) {
    server().arrange("veteran", [](sandbox::Player& player) { player.money = 120; });
    openShop();
    tap("textButton_14");
    // The dialog starts at 1, so four taps make 5. At 30 each that is 150 and too much for 120
    // gems, while 4 cost exactly 120.
    for (int count = 1; count < 5; ++count) tap("add1Btn");
    tap("buyBtn");
    waitForText("not have enough gems");
    saveScreen("buy_short");
    tap("tbSure");
    tap("exchangePagePanel/returnBtn");

    // The buy dialog is still open under the recharge page and has kept its amount, so one step
    // down is enough.
    tap("sub1Btn");
    buyAndConfirm();
    EXPECT_EQ(textOf("moneyNum"), "0");
    expectInStep();
}

TEST_F(Shopping, SpendingEnoughBringsThePatronsPresent) {
    // The player stands just short of the present, so that a single purchase brings it.
    server().arrange("Patron", [](sandbox::Player& player) { player.moneySpent = 499; });
    openShop("Patron");
    tap("textButton_1");
    buyAndConfirm();
    waitForText("Patron's Present");
    wait(0.4f);
    saveScreen("shop_present");
    dismissRewards();
    expectInStep("Patron");
}

TEST_F(Shopping, BundlesCardSpaceAndGoldAllArrive) {
    openShop();
    for (const char* item : {"textButton_20", "textButton_3", "textButton_2"}) {
        tap(item);
        buyAndConfirm();
    }
    wait(1);
    saveScreen("shop_reward");
    // The server's player is read after all three purchases, so the totals below cover them
    // together.
    const sandbox::Player player = server().player("veteran");
    EXPECT_EQ(player.propCount(12), 14);
    EXPECT_EQ(player.cardCapacity, 105);
    EXPECT_EQ(player.gold, 2'010'000);
    expectInStep();
}

}  // namespace
