#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// One item of the shop.
struct Shop {
    int shopId = 0;
    int icon = 0;
    std::string name;
    /// 0 for a standing offer, 1 for one that renews daily; any other ends at `endTime`.
    int isDAy = 0;
    std::string description;
    int price = 0;
    double conunts = 0;
    int originalPrice = 0;
    double endTime = 0;
    double startTime = 0;
    /// The most that one purchase may take; 0 for no limit.
    int limits = 0;
    /// What it gives, as "<prop id>_<count>" joined by ";".
    std::string treasureIds;

    explicit Shop(Json json);

    bool hasCountdown() const { return isDAy != 0; }
    /// Until the offer renews or ends.
    int64_t secondsLeft(uint32_t serverTime) const;
    /// The id of the one prop that it gives; 0 when it gives several, or none.
    int soleTreasureId() const;
};

/// All that the shop sells, in the server's order.
struct ShopList {
    /// Far more than a shop offers; a longer list is cut.
    static constexpr size_t kMostItems = 200;

    std::vector<Shop> items;

    void UpdateData(Json msg);
    /// Good until the next update.
    const Shop* findById(int shopId) const;
};

/// Null when the shop has no such item, or its list has not arrived.
const Shop* g_FindShopItem(int shopId);
