#pragma once

#include <cstdint>
#include <utility>
#include <vector>

/// What the player holds that more than one screen shows: money, goods and friends. Taken before and after a reply
/// or a push is handled, so that whatever changed them is announced to every screen on show, whoever handled it.
struct PlayerFigures {
    int gold = 0;
    int money = 0;
    int stamina = 0;
    int energy = 0;
    int cardSpace = 0;
    /// Prop id and count, in the backpack's order.
    std::vector<std::pair<int, int>> goods;
    uint32_t friends = 0;
    uint32_t activityFriends = 0;

    static PlayerFigures now();
    bool operator==(const PlayerFigures&) const = default;
};
