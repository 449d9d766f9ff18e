#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Stats.h"

#include <any>
#include <filesystem>
#include <typeindex>
#include <vector>

namespace sandbox {

// The records below mirror the files in content/world, which explain their fields.

struct Fate {
    std::string name;
    std::vector<int> with;
    Stat stat = Stat::Hp;
    int percent = 0;
};

struct CardKind {
    int id = 0;
    std::string name;
    int role = -1;
    bool material = false;
    std::string series;
    int seriesId = 0;
    int quality = 1;
    int star = 1;
    int maxStar = 1;
    Stats stats;
    std::vector<std::string> skills;
    std::vector<Fate> fates;
    std::string deathWords;
    std::string description;

    bool isHero() const { return role >= 0; }
};

struct BuffKind {
    /// 0 for none.
    int id = 0;
    std::string name;
    int percent = 0;
    int rounds = 0;
    std::string affect;
};

struct SkillKind {
    enum class Effect { Damage, Heal, Buff };
    enum class Reach { One, Two, All };

    std::string key;
    std::string name;
    std::string description;
    Effect kind = Effect::Damage;
    Reach targets = Reach::One;
    Stat stat = Stat::Atk;
    int power = 100;
    int rate = 0;
    BuffKind buff;
    std::string cast;
    std::string hit;
};

/// Numbered as the client's "type".
enum class PropType { Stamina = 4, Energy = 5, Tool = 7, Healing = 9, Reviving = 10, Piece = 13, Token = 14 };

struct PropKind {
    int id = 0;
    std::string name;
    std::string description;
    PropType type = PropType::Token;
    std::string param;
    bool trade = false;
};

struct FormationKind {
    int id = 0;
    std::string name;
    std::vector<int> rows;
    bool free = false;
};

struct Levels {
    struct Curve {
        int first = 0;
        int step = 0;

        /// What it takes to leave this level.
        int at(int level) const { return first + step * (level - 1); }
    };
    struct Skill {
        int maxLevel = 1;
        Curve experience;
        int ratePerLevel = 0;
        int powerPerLevel = 0;
    };

    std::vector<int> maxLevel;
    Curve experience;
    int percentPerLevel = 0;
    int percentPerStar = 0;
    std::vector<int> value;
    std::vector<int> refineryExp;
    std::vector<int> pieces;
    Skill skill;
};

/// What the game is made of, read from the pack when first asked for. For use inside transactions.
class World {
public:
    explicit World(std::filesystem::path packDir) : m_packDir(std::move(packDir)) {}

    const std::vector<CardKind>& cards() const;
    const std::vector<PropKind>& props() const;
    const std::vector<FormationKind>& formations() const;
    const Levels& levels() const;

    /// These refuse an unknown id.
    const CardKind& card(int id) const;
    const PropKind& prop(int id) const;
    const FormationKind& formation(int id) const;
    const SkillKind& skill(const std::string& key) const;

    /// What was built from a world/<name>.yaml anywhere under content/.
    const Json& data(const std::string& name) const;
    /// The same as a record, or a vector of them.
    template <class T>
    const T& read(const std::string& name) const {
        std::any& converted = m_converted[{name, typeid(T)}];
        if (!converted.has_value()) converted = data(name).get<T>();
        return std::any_cast<const T&>(converted);
    }
    /// One of the client's property tables, as rows of cells under a header. Null when the pack has none.
    const Json* table(const std::string& name) const;

private:
    const Json* file(const std::string& path) const;

    std::filesystem::path m_packDir;
    mutable std::map<std::string, Json> m_files;
    mutable std::map<std::pair<std::string, std::type_index>, std::any> m_converted;
};

}  // namespace sandbox
