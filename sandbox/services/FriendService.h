#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class Game;

inline constexpr int kMaxFriends = 30;
inline constexpr int kMaxActivityFriends = 3;

/// A player's places in the current and the previous activity, for the friend lists; 0 for none.
/// Whoever ranks an activity keeps `game.state<ActivityRanks>(player)` up to date.
struct ActivityRanks {
    int now = 0;
    int last = 0;
};
SANDBOX_DECLARE_RECORD(ActivityRanks)

bool areFriends(Game& game, const Player& one, const Player& other);
/// The friends that the player has within one activity.
std::vector<Player*> activityFriendsOf(Game& game, const Player& player, int activityId);

}  // namespace sandbox
