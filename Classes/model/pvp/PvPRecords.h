#pragma once

#include <vector>

#include "Classes/model/activity/ActivityRecords.h"

/// One reward for a streak of wins.
struct stPVPRewardGoods : stActivityRewardGoods {
    /// The most streaks kept, and goods for each: the reward table has a row for every good.
    static constexpr std::size_t kMostSteps = 30;
    static constexpr std::size_t kMostGoodsPerStep = 12;

    int winNum = 0;

    /// The rewards of all entries in one list. A key that is missing repeats the value before it.
    static std::vector<stPVPRewardGoods> loadAll(Json entries);
};

/// One row of the ranking by PvP wins.
struct stPVPRankPlayer : stActivityPlayerBase {
    int winCount = 0;
    int rank = 0;

    void Load(Json json);
};
