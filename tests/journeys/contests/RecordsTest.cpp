/*
 * Feeds hand-made records and literal JSON to the arena, gift bag and secret shop models and
 * compares the fields they end up with; no login or server takes part. The JSON cases centre on
 * lists whose entries may leave out keys, which then carry over from the entry before.
 */
#include <gtest/gtest.h>

#include "Classes/model/arena/ArenaRecords.h"
#include "Classes/model/giftbag/tagGiftBag.h"
#include "Classes/model/giftbag/tagSecretShop.h"

namespace {

TEST(ArenaRecords, EveryStartedMinuteOfACoolDownIsPaid) {
    const tagArenaInfo info{.coolDownEnd = 1000, .coolDownUnitPrice = 3};
    // With the end at 1000, second 939 leaves 61 seconds, which is two started minutes at 3 each,
    // so 6. Second 940 leaves exactly 60 and costs 3.
    for (const auto& [now, price] : {std::pair{939, 6}, {940, 3}, {999, 3}, {1000, 0}, {1001, 0}})
        EXPECT_EQ(info.coolDownPrice(now), price) << now;
}

TEST(ArenaRecords, ARewardEntryRepeatsTheKeysThatItLacks) {
    tagArenaPlayerData player;
    player.Load(JsonDocument::parse(R"({"reward": [{"type": 0, "num": 5}, {"type": 1, "id": 35, "num": 2}, {"num": 1},
                                                   {"type": 1, "id": 34, "num": 9}, {"num": 4}]})")
                    .root());
    EXPECT_EQ(player.goldReward, 5);
    // The bare "num": 1 repeats type 1 and id 35, giving 2 + 1 = 3. Id 34 and the entry that
    // repeats it count for neither total.
    EXPECT_EQ(player.renownReward, 3);
}

TEST(GiftBagRecords, AnEntryNeedsGoodsAndRepeatsTheKeysThatItLacks) {
    tagGiftBag bag;
    bag.UpdateGiftBagData(JsonDocument::parse(R"({"all": [
        {"des": "No goods", "status": 3}, null,
        {"info": [{"type": 2, "icon": 7, "num": 2.5, "name": "Fox"}, null, {"icon": 8}]},
        {"des": "Last", "status": 2, "info": []}]})")
                              .root());
    ASSERT_EQ(bag.entries.size(), 2u);
    const tagGiftBagData& first = bag.entries[0];
    // The entry without "info" is dropped, yet its description and status still pass on to the
    // next one. An empty "info" list does count as goods, so two entries remain.
    EXPECT_EQ(std::tie(first.description, first.state), std::tuple("No goods", 1));
    ASSERT_EQ(first.goods.size(), 2u);
    const stActivityRewardGoods& good = first.goods[1];
    EXPECT_EQ(std::tie(good.icon, good.name, good.count, good.quality), std::tuple(8, "Fox", 2.5f, 2));
    EXPECT_EQ(bag.entries[1].state, 0);
    EXPECT_TRUE(bag.entries[1].goods.empty());
}

TEST(GiftBagRecords, APieceIsKnownByItsCard) {
    const auto goods = loadCarryingOver<tagSecretShopData>(
        JsonDocument::parse(
            R"([{"objType": 8, "objId": 1, "objCardId": 2}, {"objType": 2, "objId": 3, "objCardId": 4}])")
            .root(),
        2, "goods");
    // Type 8 takes its id from objCardId, the other type from objId.
    EXPECT_EQ(std::tie(goods.at(0).objId, goods.at(1).objId), std::tuple(2, 3));
}

}  // namespace
