#pragma once

#include "sandbox/core/Json.h"

namespace sandbox {

class Game;
struct Battle;
struct BattleResult;
struct Player;
struct Reward;

inline constexpr int kNoScene = -1;

/// A moment of a player's walk, which other services hear of through `Registry::onMap`.
struct MapVisit {
    enum class Moment {
        Entered,      ///< `reply` is the map info, which may take a "pvp".
        Encounter,    ///< On a stop where nothing else happens: `reply` may take one of "pvp" and "boss".
        Challenged,   ///< On a battle's cell: `reply` has a "battle" object.
        BattleSetUp,  ///< `battle` can still be changed.
        BattleOver,   ///< `result` can still be added to.
        Passed,       ///< `reply` is the reward at the end of the scene.
    };

    Moment moment;
    int scene;
    Json* reply = nullptr;
    Battle* battle = nullptr;
    BattleResult* result = nullptr;

    bool isInActivitySection() const;
};

/// The scene that the player has entered and neither finished nor given up, or `kNoScene`.
int openScene(Game& game, const Player& player);
/// What passing a scene always gives or, with `firstTime`, what it adds the first time.
const Reward& sceneReward(Game& game, int scene, bool firstTime);
/// The furthest scene of the ordinary sections that the player may enter.
int unlockedScene(Game& game, const Player& player);
/// Makes a scene the furthest of the ordinary sections, or of its stage in an activity's section.
void unlockScene(Game& game, const Player& player, int scene);
/// Unlocks the first scene after the tutorial's, unless the player has come further.
void skipTutorialScenes(Game& game, const Player& player);

}  // namespace sandbox
