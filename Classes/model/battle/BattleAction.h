#pragma once

#include "Classes/model/battle/Battle.h"

#include <limits>
#include <optional>
#include <string>

/// Something that lasts on a card for some rounds.
struct Buff {
    enum class Kind { Effect = 1, Attribute = 2 };
    /// The attribute buffs: strength, vigour, wisdom and speed, each up and then down.
    static constexpr int kFirstAttribute = 13;
    static constexpr int kLastAttribute = 20;

    int buffId = 0;
    Kind kind = Kind::Effect;
    std::string buffName;
    std::string affect;  ///< The effect that loops while an effect buff lasts.
    int lastRound = 0;   ///< How many more round starts it survives.

    bool Load(Json json);
    static Kind getBuffType(int id) {
        return id >= kFirstAttribute && id <= kLastAttribute ? Kind::Attribute : Kind::Effect;
    }
};

/// What an action does to one card.
struct Target {
    static constexpr int kNoNumber = std::numeric_limits<int>::min();

    Operation op{};
    int index = 0;
    int hp = 0;           ///< After the action.
    int dam = kNoNumber;  ///< Negative for damage, positive for healing.
    std::vector<Buff> buffs;
    std::vector<Buff> deBuffs;  ///< Those that it takes off.

    bool Load(Json json);
    bool showsNumber() const { return dam != kNoNumber && dam != 0; }
};

/// The skill of an action, and its effects on the acting card and on the targets.
struct Skill {
    std::string skillName;  ///< Empty for no banner.
    std::string startSpecial;
    std::string affectSpecial;

    bool Load(Json json);
};

/// One move of a battle's replay.
struct BattleAction {
    enum class Type { OneByOne = 1, AllAtOnce = 2 };

    int action = 0;
    Operation op{};
    int index = 0;  ///< The acting card.
    int round = 0;
    Type type{};
    std::vector<Target> targets;
    std::optional<Skill> skill;

    bool Load(Json json);
};
