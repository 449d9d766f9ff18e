#pragma once

#include "sandbox/battle/Fighter.h"

namespace sandbox {

class Game;

/// Numbered as the client's "op".
enum class Side { Self = 1, Rival = 2 };

/// The number by which a replay names the fighter in a column.
constexpr int indexOf(Side side, int column) {
    return (side == Side::Self ? 1 : 1 + kTeamColumns) + column;
}

/// One side of a fight.
struct Army {
    std::vector<Fighter> fighters;
    /// Each takes the place of the fighter in its column when that one falls.
    std::vector<Fighter> substitutes;
    /// Multiplies the strength of them all.
    double factor = 1;

    bool isWipedOut() const;
    /// The part of its full health that it has left, from 0 to 1.
    double shareLeft() const;
};

/// Fights until a side is wiped out or the rounds are over, leaving the armies as they end.
/// Returns the replay's "battle": the actions in the order in which they are played.
Json simulate(Game& game, Army& self, Army& rival, int rounds);

}  // namespace sandbox
