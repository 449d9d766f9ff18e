#pragma once

#include "bench/Stage.h"

namespace bench {

/// A stage for the game's own screens: the sample pack with its texts and tables, and a player, but no server.
class GameStage : public Stage {
public:
    /// The first of the player's cards is the hero.
    explicit GameStage(int cardCount);
    ~GameStage();
};

}  // namespace bench
