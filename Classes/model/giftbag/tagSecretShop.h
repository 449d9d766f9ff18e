#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/json/Json.h"

enum class eSecretShopType { Mystery = 0, Arena = 1, None = 2 };

/// What the goods of a secret shop are paid in.
enum class eExchangeCurrency { None = 0, WujiSha = 1, Money = 2, Renown = 3 };

inline constexpr int kWujiShaProp = 34;
inline constexpr int kRenownProp = 35;

/// Whether the goods of a shop or a gift bag with this type number are a card, or a piece of one.
bool g_IsCardGoods(int type);

/// One offer of a secret shop.
struct tagSecretShopData {
    static constexpr int kOnSale = 0;
    static constexpr int kSoldOut = 1;

    int objType = 0;
    int objIcon = 0;
    int objQuality = 0;
    float objNum = 0;
    std::string objName;
    int objId = 0;
    int status = kOnSale;
    eExchangeCurrency changeType = eExchangeCurrency::None;
    int changeNum = 0;  ///< The price.
    int changeIcon = 0;
    int sandId = 0;  ///< Names the offer to the server.
    int remainNum = 0;
    int type = 0;  ///< 0 when `remainNum` is for the day, 1 when it is for good.

    /// Overwrites only what the JSON has.
    void Load(Json json);
    bool operator==(const tagSecretShopData&) const = default;
};

/// A shop's offers, and the free refreshes with which the player can have them drawn anew.
struct tagSecretShop {
    std::vector<tagSecretShopData> goods;
    /// Whether the three numbers below are current.
    bool countdownValid = false;
    int maxCount = 0;
    int count = 0;
    /// When the next free refresh is added, on the server's clock.
    int64_t endTime = 0;
};
