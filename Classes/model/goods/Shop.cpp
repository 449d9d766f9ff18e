/*
 * Holds the shop's offers as the server lists them, and works out from each when it ends and
 * whether it gives a single prop. `UpdateData` replaces the whole list, so pointers from a search
 * must not be kept across it.
 */
#include "Classes/model/goods/Shop.h"

#include <limits>

#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "common/text/StringUtils.h"

namespace {

constexpr int kDaily = 1;
constexpr int64_t kDay = 24 * 60 * 60;
/// Daily offers renew at 16:00 UTC.
constexpr int64_t kRenewal = 16 * 60 * 60;

}  // namespace

Shop::Shop(Json json) {
    json.read("shopId", shopId);
    json.read("icon", icon);
    json.read("name", name);
    json.read("isDAy", isDAy);
    json.read("description", description);
    json.read("price", price);
    json.read("conunts", conunts);
    json.read("originalPrice", originalPrice);
    json.read("endTime", endTime);
    json.read("startTime", startTime);
    json.read("limits", limits);
    json.read("treasureIds", treasureIds);
}

int64_t Shop::secondsLeft(uint32_t serverTime) const {
    // Adding a day keeps the difference from going negative. At 17:00 UTC it is 57600 - 61200 +
    // 86400 = 82800, or 23 hours; at 16:00 exactly it is 0.
    if (isDAy == kDaily) return (kRenewal - serverTime % kDay + kDay) % kDay;
    // The subtraction is done in double, so an offer already over gives a negative number, which
    // is clamped to 0.
    return static_cast<int64_t>(std::clamp<double>(endTime - serverTime, 0, std::numeric_limits<uint32_t>::max()));
}

int Shop::soleTreasureId() const {
    // "26_2" is single and gives 26, whereas "26_2;10_1" gives 0.
    const bool isSingle = treasureIds.find('_') != std::string::npos && treasureIds.find(';') == std::string::npos;
    return isSingle ? std::max(nsCommon::StringToInt(treasureIds), 0) : 0;
}

void ShopList::UpdateData(Json msg) {
    items = loadRecords<Shop>(msg["shopList"], kMostItems, "shop items");
}

const Shop* ShopList::findById(int shopId) const {
    return findRecord(items, &Shop::shopId, shopId);
}

const Shop* g_FindShopItem(int shopId) {
    const auto& list = GameData::getInstance()->shopList;
    return list ? list->findById(shopId) : nullptr;
}
