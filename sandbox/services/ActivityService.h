#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Rewards.h"

namespace sandbox {

/// Numbered as the client's "activityType".
enum class ActivityKind { Plain = 1, BossHunt, GroupPvP, Tower };

/// One round of the calendar: every hour holds a boss hunt, a tower and a group PvP contest, in that order.
struct Activity {
    /// Only this server holds them. The other stays quiet.
    static constexpr int kServer = 2;
    static constexpr int kSeconds = 20 * 60;
    /// The end of each round is a break.
    static constexpr int kBreakSeconds = 60;

    int id = 0;

    static Activity at(std::int64_t time) { return {static_cast<int>(time / kSeconds)}; }
    ActivityKind kind() const;
    std::int64_t start() const { return std::int64_t{id} * kSeconds; }
    std::int64_t end() const { return start() + kSeconds - kBreakSeconds; }
};

/// Whether an activity of this kind is running on the server that the request came to.
bool isRunning(const Game& game, ActivityKind kind);

std::string nameOf(const Game& game, ActivityKind kind);

/// The player's score in the present round.
int activityScore(Game& game, const Player& player);
/// Adds to it, and shares with the player's activity friends.
void addActivityScore(Game& game, Player& player, int points);
/// The same for a fight. `shown` is the "activityScore" that the client is given once the battle has closed.
void scoreFight(Game& game, Player& player, int points, Json shown);

/// What beating this rival earns in the group PvP contest; 0 while there is none.
int duelPoints(Game& game, const Player& rival);
/// Scores a duel that the player has won, if the contest is running.
void scoreDuel(Game& game, Player& player, const Player& rival);
/// What the player's title in that contest multiplies strength by in a duel; 0 for none.
double titleBonus(Game& game, const Player& player);

/// A reward as the goods of the client's lists.
Json describeGoods(const World& world, const Reward& reward);
/// The "playerId", "headId", "level" and "name" of a player.
Json describeEntrant(const Player& player);

}  // namespace sandbox
