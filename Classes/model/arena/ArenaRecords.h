#pragma once

#include <cstdint>
#include <string>

#include "common/json/Json.h"

// The arena's records. `Load` overwrites only what the JSON has.

/// The "type" of an entry in a list of rank rewards.
enum class eArenaRewardType { Gold = 0, Prop = 1, Money = 10, None = 11 };

/// Sums the entries of one type; props also have to be of that id. An entry that lacks a key repeats the one before.
int GetRewardNumFormType(Json entries, eArenaRewardType type, int id = 0);

/// A player on the ladder, with what that rank pays at the next reward time.
struct tagArenaPlayerData {
    int playerId = 0;
    uint32_t icon = 0;
    int level = 0;
    int rank = 0;
    int goldReward = 0;
    int renownReward = 0;
    std::string name;

    void Load(Json json);
};

/// A rank that pays money on top of its usual reward.
struct tagArenaLuckRank {
    int rank = 0;
    int luckReward = 0;

    void Load(Json json);
};

/// Where the player stands. Times are on the server's clock, and 0 when nothing is pending.
struct tagArenaInfo {
    /// Negative for a player who has none yet.
    int rank = 1000;
    int challengesLeft = 0;
    int extraChallengePrice = 20;
    int64_t coolDownEnd = 0;
    /// For each started minute.
    int coolDownUnitPrice = 1;
    int64_t nextRewardTime = 0;

    void Load(Json json);
    /// What it costs to clear the cool-down at this time.
    int coolDownPrice(int64_t now) const;
};
