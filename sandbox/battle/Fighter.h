#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class World;

/// A card on the battlefield.
struct Fighter {
    int kind = 0;
    int level = 1;
    /// 0 for a monster.
    int cardId = 0;
    /// 0 to 4; no two of one side share one.
    int column = 0;
    /// 0, the front, to 2.
    int row = 1;
    Stats stats;
    /// From fates and destiny. The client's bars know nothing of a bonus to health, so that softens blows instead.
    Stats bonus;
    int health = 0;
    /// Multiplies its strength and is announced; 0 for none.
    double elite = 0;
    std::vector<CardSkill> skills;
};
SANDBOX_DECLARE_RECORD(Fighter)

/// An opponent as world files write one: `{kind: 201, level: 3}`.
struct Monster {
    int kind = 0;
    int level = 1;
    double elite = 0;
};
SANDBOX_DECLARE_RECORD(Monster)

/// Up to five monsters, placed from the middle column outwards.
std::vector<Fighter> lineUp(const World& world, const std::vector<Monster>& monsters);
/// The cards of a player's team, or their substitutes, in its formation and at full health.
std::vector<Fighter> lineUp(const World& world, const Player& player, int teamId, int Slot::*place = &Slot::card);

}  // namespace sandbox
