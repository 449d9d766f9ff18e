#pragma once

#include "Classes/model/stCard.h"

#include <string>
#include <vector>

/// One rival of the PvP rival list.
struct PvPlayer {
    int playerId = 0;
    int playerIcon = 0;
    std::string playerName;
    int level = 0;
    int power = 0;
    int score = 0;
    std::vector<engine::Ref<stCard>> cards;

    explicit PvPlayer(Json json);
};
