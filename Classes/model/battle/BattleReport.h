#pragma once

#include "Classes/model/UpdateCard.h"

#include <vector>

/// A beaten card that the player may try to capture.
struct CaptureCard {
    int catchId = 0;
    engine::Ref<stCard> card;

    bool Load(Json json);
};

/// How a battle ended, and what follows from it.
struct BattleReport {
    int type = 0;  ///< The battle type.
    bool won = false;
    /// The hero's comes first.
    std::vector<UpdateCard> updates;
    std::vector<CaptureCard> catches;
    JsonDocument pvpReward;
    bool selfAllDead = false;
    bool rivalAllDead = false;

    /// Reads all that a replay holds besides its actions.
    void Load(Json replay, int battleType);
    void loadUpdates(Json array);
};
