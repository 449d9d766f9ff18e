#pragma once

#include "sandbox/core/Json.h"

#include <string>

namespace sandbox {

class Game;
struct BattleResult;
struct Player;

/// For a settlement: after a win, each rival that fell is offered for capture with this chance. One of a kind that
/// the player has never owned always is.
void offerCapture(Game& game, Player& player, BattleResult& result, int percent);

/// Spends the prop on the one attempt that an offer allows. Returns the reward, with the ids caught as "catchId".
Json attemptCapture(Game& game, Player& player, std::string catchIds, int propId);

}  // namespace sandbox
