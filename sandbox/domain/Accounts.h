#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class Game;
class World;

/// Checks the password and gives the account's player. An unknown name starts a new game.
Player& signIn(Game& game, const std::string& account, const std::string& password);
/// The player of whoever a store vouches for, new at the first time.
Player& signInThroughStore(Game& game, const std::string& store, const std::string& identity);
bool hasAccount(Game& game, const std::string& account);
/// Refuses an unknown account.
Player& playerOf(Game& game, const std::string& account);

/// Names the player and hands out the hero of that role and what else a newcomer starts with.
void createHero(Game& game, Player& player, int role, const std::string& name);

/// Makes the players that a sandbox starts with.
void seedCast(Game& game);
Player& veteran(Game& game);
Player& rival(Game& game);
/// Those of the first players who have no account: they fill lists and ladders. Strongest first.
std::vector<Player*> townsfolk(Game& game);

/// The client's record of a player.
Json describe(const World& world, const Player& player);

}  // namespace sandbox
