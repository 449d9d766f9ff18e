#pragma once

#include "sandbox/battle/Fighter.h"

namespace sandbox {

class Game;

/// Numbered as the client's "battleType".
enum class BattleType {
    Map = 3,  ///< the only one in which cards keep their wounds
    Arena = 4,
    Garden = 5,
    Duel = 6,  ///< the only one in which the player's substitutes step in
    Boss = 7,  ///< won only by felling the boss; the others also by having more health left after the last round
};

/// A battle that a service has set up and the client has yet to start.
struct Battle {
    /// The name under which `Registry::battle` was told what follows from it.
    std::string kind;
    BattleType type = BattleType::Map;
    /// The player's team; 0 for the main one. Its cards are read again at the start, for they can still be swapped.
    int team = 0;
    std::vector<Fighter> rivals;
    int rounds = 5;
    /// Charged at the start. The client expects it of duels and boss battles only.
    int energy = 0;
    /// What each side's title multiplies its strength by; 0 for none.
    double title = 0;
    double rivalTitle = 0;
    /// Multiplies the player's strength, unannounced: for a fight with full power.
    double power = 1;
    /// The set-up's "talk", if any.
    Json talk;
    /// Whatever the service wants to find again afterwards.
    Json context;
};

/// How a battle went, for its service to act on.
struct BattleResult {
    const Battle& battle;
    int battleId;
    bool won;
    /// The health that the rivals lost.
    int damage;
    /// As they ended.
    std::vector<Fighter> rivals;

    /// To be set: what each card that fought gains from a win.
    int experience = 0;
    /// To be added to: further members of the replay, such as "catch" and "pvpReward".
    Json replay = Json::object();
};

/// Keeps the battle, in place of the player's last one, and returns its set-up for the client.
Json startBattle(Game& game, Player& player, Battle battle);
/// Fights it, has its service settle it and returns the replay. Asked again, it only returns that again.
Json fightBattle(Game& game, int battleId);
void forgetBattle(Game& game, int battleId);

}  // namespace sandbox
