#pragma once

namespace sandbox {

class Game;
struct Player;

/// Counts today's present, and those for the player's level and spending so far, as given.
void skipPresents(Game& game, const Player& player);

}  // namespace sandbox
