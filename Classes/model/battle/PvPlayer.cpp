/*
 * Fills one PvP rival from JSON, skipping "cardInfo" elements that are no objects so that none
 * becomes a blank card.
 */
#include "Classes/model/battle/PvPlayer.h"

PvPlayer::PvPlayer(Json json) {
    json.read("playerId", playerId);
    json.read("playerIcon", playerIcon);
    json.read("playerName", playerName);
    json.read("level", level);
    json.read("power", power);
    json.read("score", score);
    for (const Json card : json["cardInfo"]) {
        if (card.isObject()) cards.push_back(engine::make<stCard>(card));
    }
}
