#pragma once

#include "common/json/Json.h"

#include <map>
#include <vector>

/// A side of the battlefield.
enum class Operation { Self = 1, Rival = 2 };

/// The kinds of battle that have rules of their own. The server knows others.
namespace battleType {
inline constexpr int kMap = 3;
inline constexpr int kPvP = 6;
inline constexpr int kBoss = 7;
}  // namespace battleType

/// Who started a battle, and is told when it closes.
enum class BattleSource { Map, PeachGarden, Arena };

/// One card on the battlefield.
struct BattleArmy {
    int index = 0;  ///< Unique over both sides.
    int iconId = 0;
    int playerCardId = 0;
    int hp = 0;
    int maxHp = 0;
    int x = 0;
    int y = 0;
    double elite = 0;
    bool substitute = false;

    bool Load(Json json);
};

/// A bonus that is announced before the fight.
struct Multiply {
    enum class Type { Title = 1, Elite = 2, FullTeam = 3 };

    Type type{};
    double value1 = 0;  ///< The player's factor.
    double value2 = 0;  ///< The rival's.

    bool Load(Json json);
};

/// A battle's set-up: who stands where, and what is announced and said.
struct Battle {
    int bid = 0;
    int battleType = 0;
    std::vector<BattleArmy> self;
    std::vector<BattleArmy> rival;
    /// By the index of the card that each replaces.
    std::map<int, BattleArmy> substitutes;
    std::vector<Multiply> multipliers;
    int energy = 0;
    /// Dialogue scripts by round.
    std::map<int, JsonDocument> talks;
    BattleSource source = BattleSource::Map;

    /// False without both sides. Also makes its type the game's current battle type.
    bool Load(Json setUp);
    bool costsEnergy() const { return battleType == battleType::kPvP || battleType == battleType::kBoss; }
    /// No value for a round without dialogue.
    Json talkOf(int round) const;
};
