#pragma once

#include "sandbox/domain/Stats.h"

#include <string>
#include <vector>

namespace sandbox {

/// A skill as one card has trained it.
struct CardSkill {
    int id = 0;
    std::string key;
    int level = 1;
    int exp = 0;
};

/// One card that somebody owns. Cards.h works out what follows from it and its kind.
struct Card {
    int id = 0;
    int kind = 0;
    int level = 1;
    int exp = 0;
    int star = 1;
    bool hero = false;
    /// Only borrowed for the tutorial.
    bool lent = false;
    /// Health that is missing, so that a healthy card stays healthy however it grows.
    int wounds = 0;
    bool fallen = false;
    /// Gained from stones.
    Stats strengthened;
    /// Gained from cards fused into it.
    Stats inherited;
    std::vector<CardSkill> skills;
};

}  // namespace sandbox
