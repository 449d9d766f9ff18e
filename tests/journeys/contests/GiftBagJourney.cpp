/*
 * Opens the gift bags of the main page, the tabs of offers and the mystery shop, and checks what
 * is given, what is charged and how often the server is asked. Tabs have no names to tap, so
 * tapTab() works out their place on the strip, and enterShop() first scrolls the strip to reach
 * the shop. Purchases and refreshes are compared with the shop data the client holds and with the
 * server's player.
 */
#include "Classes/logic/giftbag/cSecretShopLogic.h"
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardExtra.h"
#include "Classes/view/giftbag/cGiftBagShowNode.h"
#include "Classes/view/goods/ExchangePage.h"
#include "tests/journeys/contests/ContestJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

class GiftBags : public ContestJourney {
public:
    /// One of the four places of the strip.
    void tapTab(int place) {
        // Places count from 0 to 3, left to right. Each tap goes to the middle of a quarter: on a
        // strip 400 wide, place 0 lies 150 left of the centre and place 3 lies 150 right of it.
        const engine::Widget* strip = waitForWidget("tab_icon_panel");
        wait(0.1f);
        tap(strip->worldCenter() + engine::Point{strip->size().width / 4 * (static_cast<float>(place) - 1.5f), 0});
        wait(0.1f);
    }

    void enterShop() {
        logIn();
        tap("niceactivityBtn");
        wait(0.1f);
        const float y = waitForWidget("tab_icon_panel")->worldCenter().y;
        // Pulls the strip to the left at its own height. The wait lets it come to rest, since
        // tapTab() reckons with tabs that stand still.
        drag(ContentPoint{500, y}, ContentPoint{200, y});
        wait(2);
        tapTab(3);
        waitForWidget("goods_name_Label");
    }

    // The shop must have been loaded, as the pointer is followed unchecked. Call this anew after a
    // refresh rather than keeping the reference.
    static const tagSecretShop& shop() {
        return *cSecretShopLogic::getInstance()->GetSecretShop(eSecretShopType::Mystery);
    }

    /// Refreshes, as another device would, until the first offer is such a one.
    void arrangeFirstOffer(const std::string& key, int value) {
        const int id = veteran().id;
        // Ends when the first offer matches, so the value has to be one the shop can bring up.
        // Call it before enterShop(), so that the client loads the final offers.
        while (sandbox::Json::parse(server().call("sandService", "getPlayerSand", {id, 0}))["msg"][0][key] != value)
            server().call("sandService", "refreshPlayerSand", {id, 1});
    }
};

TEST_F(GiftBags, TheLevelBagIsAskedForEachTimeAndTheOpeningBagGivesOnce) {
    server().arrange("veteran", [](sandbox::Player& player) { player.warehouse.clear(); });
    logIn();
    for (int visit = 0; visit < 2; ++visit) {
        tap("lvgiftBtn");
        waitForText("Reach level 5");
        look("bag-level");
        tap("closeButton");
        tap("opengiftBtn");
        waitForText("Day 1 in Velmora");
        look("bag-opening");
        tap("closeButton");
    }
    // Two requests for the level bag and one for the opening bag, whose second showing uses what
    // the client already has.
    EXPECT_EQ(sent("getGiftMsg"), 3u);
    EXPECT_EQ(veteran().warehouse.size(), 3u);

    logOut();
    logIn();
    // The logout has dropped the bag kept for the earlier session, and tapping the button again
    // adds no parcels to the three.
    EXPECT_EQ(cGiftLogic::GetInstance()->GetGiftBag(eGiftBagType::Opening), nullptr);
    tap("opengiftBtn");
    EXPECT_EQ(veteran().warehouse.size(), 3u);
}

TEST_F(GiftBags, EachTabOfTheOffersShowsItsBag) {
    logIn();
    tap("niceactivityBtn");
    waitForText("Royal Seal");
    look("offers-first");
    tapTab(1);
    waitForText("Spend 500 gems");
    look("offers-patron");
    tapTab(2);
    EXPECT_THAT(textOf("leiji_login_time"), testing::MatchesRegex("[0-9-]{10} to [0-9-]{10}"));
    look("offers-daily");
    tapTab(3);
    waitForText("Festival visit 1");
    look("offers-festival");

    tapTab(2);
    // Five looks at a tab have led to four requests, so a bag already loaded can be shown without
    // asking. Place 1 is asked for again on return, because what has been spent may have changed.
    EXPECT_EQ(sent("getGiftMsg"), 4u);
    tapTab(1);
    EXPECT_EQ(sent("getGiftMsg"), 5u);
    tap("chargeButton");
    waitForNode<ExchangePage>();
}

TEST_F(GiftBags, TheMysteryShopSellsOutAndRefreshesForFreeAndThenForMoney) {
    enterShop();
    look("shop");
    tap(shopButton(0));
    collectRewards();
    expectBalancesAgree();
    EXPECT_EQ(shop().goods[0].status, tagSecretShopData::kSoldOut);
    // The offer is sold out by now, so this tap must not send a second purchase.
    tap(shopButton(0));
    EXPECT_EQ(sent("exchangeSand"), 1u);
    EXPECT_EQ(textOf("my_wujisha_num_Label"), std::to_string(veteran().propCount(kStarSand)));

    const int money = veteran().money;
    look("shop-sold-out");
    // Two refreshes are free. They put the first row back on sale, and the third asks for 20 gems.
    tap("mystery_shop_refresh_Button");
    tap("mystery_shop_refresh_Button");
    waitForText("Free refreshes: 0");
    EXPECT_EQ(shop().goods[0].status, tagSecretShopData::kOnSale);
    for (size_t row = 0; row < 3; ++row) waitForText(shop().goods[row].objName);
    tap("mystery_shop_refresh_Button");
    confirm("Refresh for 20 gems?");
    EXPECT_EQ(veteran().money, money - 20);
    expectBalancesAgree();
    look("shop-refreshed");

    // Taken while the shop is still uncovered; the tap at the end goes to this same spot through
    // the card page.
    const engine::Point buyButton = shopButton(0);
    tap("mystery_shop_sendgod_Button");
    waitForNode<cCardExtra>();
    const size_t asked = sent("getPlayerTimeAndCount");
    // Two hours give one free refresh back, which the client learns by a single new request.
    skipTime(7200);
    waitForText("Free refreshes: 1");
    EXPECT_EQ(sent("getPlayerTimeAndCount"), asked + 1);
    tap(buyButton);
    EXPECT_EQ(sent("exchangeSand"), 1u) << "the shop lies under the card page";
}

TEST_F(GiftBags, TheMysteryShopTellsWhatIsShortAndShowsACard) {
    constexpr int kGoldenSprout = 902;
    arrangeFirstOffer("objId", kGoldenSprout);
    // Comes after the refreshes above, so whatever they cost is overwritten. 19 gems are one short
    // of a refresh, and 39 star sand is too little for the first offer.
    server().arrange("veteran", [](sandbox::Player& player) {
        player.money = 19;
        player.props[kStarSand] = 39;
    });
    enterShop();
    tap(shopButton(0));
    confirm("not have enough star sand");
    tapText("Golden Sprout");
    waitForNode<CardDetailPage>()->removeFromParent();

    // The third tap finds no free refresh left. The price is asked about first, and the lack of
    // gems shows only after the OK.
    for (int refresh = 0; refresh < 3; ++refresh) tap("mystery_shop_refresh_Button");
    confirm("Refresh for 20 gems?");
    confirm("Recharge now?");
    waitForNode<ExchangePage>();
    EXPECT_EQ(sent("exchangeSand"), 0u);
}

TEST_F(GiftBags, ACardOfAnyQualityCanBeDrawn) {
    // No login is needed, as the picture is built from the given reward alone.
    launch();
    const auto marksOn = [](int quality) {
        const stActivityRewardGoods good{stActivityRewardGoods::kCard, 201, quality, 1, "Boar"};
        return cGiftBagShowNode::CreateGoodData(good, 1, false, true)->children().front()->childCount();
    };
    // A mark without a picture would be reported as missing.
    EXPECT_EQ(marksOn(0), marksOn(5));
    // Quality 0 gets as many marks as 5, while 6 gets two fewer.
    EXPECT_EQ(marksOn(6), marksOn(5) - 2);
}

}  // namespace
