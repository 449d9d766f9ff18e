/*
 * Takes parcels out of the warehouse one by one and a tab at a time, and checks the counters on
 * the main screen and on the tabs. The cases are an ordinary visit that empties it, a card bag
 * with too little room, and more parcels than a counter can show.
 */
#include "tests/journeys/goods/GoodsJourney.h"

namespace {

using WarehouseVisit = GoodsJourney;

std::string takeButton(const sandbox::Parcel& parcel) {
    return "textButton_" + std::to_string(parcel.id);
}

TEST_F(WarehouseVisit, ThingsAreTakenOneByOneOrATabAtOnce) {
    // This copy is made before anything is taken, so its ids and positions stay valid while the
    // server's list shrinks.
    const std::vector<sandbox::Parcel> parcels = server().player("veteran").warehouse;
    logIn();
    EXPECT_EQ(textOf("warehouseNum"), "6");
    tap("warehouseBtn");
    // The tabs hold 3, 2 and 1 parcels, read here as one text; they add up to the 6 above.
    EXPECT_EQ(textOf("labelAtlas0") + textOf("labelAtlas1") + textOf("labelAtlas2"), "321");
    saveScreen("warehouse");

    tap(takeButton(parcels.at(0)));
    EXPECT_EQ(g_GetPlayerData()->money, 20050);
    EXPECT_EQ(textOf("warehouseNum"), "5");
    tap("getAllBtn");
    EXPECT_TRUE(sees("nullBg"));
    EXPECT_FALSE(sees("num0tip"));
    EXPECT_FALSE(isUsable("getAllBtn"));
    saveScreen("warehouse_empty");

    tap("temporaryBtn");
    wait(0.5f);
    saveScreen("warehouse_cards");
    tap(takeButton(parcels.at(3)));
    // A disabled tab button marks the tab on show, so taking a card must not send the page back to
    // the first tab.
    EXPECT_FALSE(isUsable("temporaryBtn")) << "the page stays on its tab";
    tap("getAllBtn");
    tap("socialBtn");
    tap(takeButton(parcels.at(5)));
    EXPECT_FALSE(sees("warehouseTip"));
    EXPECT_TRUE(server().player("veteran").warehouse.empty());
    expectInStep();
}

TEST_F(WarehouseVisit, AFullBagLeavesTheCardsAndSaysSo) {
    // One free place for two cards: taking the whole tab brings one and leaves the other.
    server().arrange("veteran", [](sandbox::Player& player) { player.cardCapacity = player.cards.size() + 1; });
    logIn();
    tap("warehouseBtn");
    tap("temporaryBtn");
    tap("getAllBtn");
    waitForText("other cards will wait");
    saveScreen("warehouse_full");
    tap("tbSure");
    EXPECT_EQ(textOf("labelAtlas1"), "1");

    // The list is read anew, as one card has left it. The three parcels of the first tab come
    // before the remaining card, so it is at index 3.
    tap(takeButton(server().player("veteran").warehouse.at(3)));
    EXPECT_EQ(textOf("taMessageInfo"), "Your card bag is full.");
    expectInStep();
}

TEST_F(WarehouseVisit, CountersStopAt99) {
    server().arrange("rival", [](sandbox::Player& player) {
        // Adds 120 parcels, all of them props, so both the total and the first tab pass 99.
        for (int id = 1000; id < 1120; ++id) player.warehouse.push_back({.id = id, .prop = kBread});
    });
    logIn("rival");
    tap("warehouseBtn");
    EXPECT_EQ(textOf("warehouseNum"), "99");
    EXPECT_EQ(textOf("labelAtlas0"), "99");
}

}  // namespace
