#pragma once

#include <vector>

#include "sandbox/domain/Rewards.h"

// The presents that other services give, for the gift bags that list them.
namespace sandbox {

/// A present for reaching a level, a day or an amount.
struct Milestone {
    int mark = 0;
    Reward reward;
    bool given = false;
};

std::vector<Milestone> levelPresents(Game& game, const Player& player);
std::vector<Milestone> spendingPresents(Game& game, const Player& player);
/// Those of the round that the player is in.
std::vector<Milestone> dailyPresents(Game& game, const Player& player);
Milestone firstPaymentPresent(Game& game, const Player& player);

}  // namespace sandbox
