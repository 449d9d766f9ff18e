#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/model/activity/ActivityRecords.h"

/// Numbered by the server.
enum class eGiftBagType : unsigned {
    Opening = 1,
    CumulativeLogin = 5,
    ActivityLogin = 7,
    Level = 8,
    FirstRecharge = 10,
    RechargeReturn = 11,
    MysteryShop = 20,  ///< Has no contents: it only says that the shop is open.
    None = 21,
};

/// One step of a gift bag: what it takes, and what it gives.
struct tagGiftBagData {
    /// 1 once it has been given.
    int state = 0;
    std::string description;
    std::vector<stActivityRewardGoods> goods;
};

/// A list of rewards that the server offers for a period.
struct tagGiftBag {
    /// The most steps kept, and goods in each: a bag's page builds a plate for every step, with every good on it.
    static constexpr std::size_t kMostEntries = 60;
    static constexpr std::size_t kMostGoods = 12;

    eGiftBagType type = eGiftBagType::None;
    int startTime = 0;
    int endTime = 0;
    std::vector<tagGiftBagData> entries;

    /// Replaces the entries. A key that an entry or a good lacks repeats the value of the one before it.
    void UpdateGiftBagData(Json json);
};
