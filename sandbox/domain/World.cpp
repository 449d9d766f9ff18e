/*
 * Loads the pack's JSON files on first use and hands out references to cached data. Typed lookups
 * go through read, which converts what data returns, while data and table both reach the disk
 * through file. The two caches are mutable, so even const calls write to them and must not run at
 * the same time. Entries are not dropped, which keeps returned references valid as long as the
 * World lives.
 */
#include "sandbox/domain/World.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/domain/Records.h"

#include <fstream>

namespace sandbox {

// Text that matches no pair converts to the first one, so an unknown effect reads as damage.
NLOHMANN_JSON_SERIALIZE_ENUM(SkillKind::Effect, {{SkillKind::Effect::Damage, "damage"},
                                                 {SkillKind::Effect::Heal, "heal"},
                                                 {SkillKind::Effect::Buff, "buff"}})
NLOHMANN_JSON_SERIALIZE_ENUM(SkillKind::Reach, {{SkillKind::Reach::One, "one"},
                                                {SkillKind::Reach::Two, "two"},
                                                {SkillKind::Reach::All, "all"}})
SANDBOX_RECORD(Fate, name, with, stat, percent)
SANDBOX_RECORD(CardKind, id, name, role, material, series, seriesId, quality, star, maxStar, stats, skills, fates,
               deathWords, description)
SANDBOX_RECORD(BuffKind, id, name, percent, rounds, affect)
SANDBOX_RECORD(SkillKind, key, name, description, kind, targets, stat, power, rate, buff, cast, hit)
SANDBOX_RECORD(PropKind, id, name, description, type, param, trade)
SANDBOX_RECORD(FormationKind, id, name, rows, free)
SANDBOX_RECORD(Levels::Curve, first, step)
SANDBOX_RECORD(Levels::Skill, maxLevel, experience, ratePerLevel, powerPerLevel)
SANDBOX_RECORD(Levels, maxLevel, experience, percentPerLevel, percentPerStar, value, refineryExp, pieces, skill)

namespace {

template <class T, class Key>
const T& lookUp(const std::vector<T>& all, Key T::*member, const Key& key, const std::string& what) {
    // Searches in file order, so the first of two records with the same key wins.
    for (const T& each : all)
        if (each.*member == key) return each;
    refuse("There is no such " + what + ".");
}

}  // namespace

const std::vector<CardKind>& World::cards() const {
    return read<std::vector<CardKind>>("cards");
}

const std::vector<PropKind>& World::props() const {
    return read<std::vector<PropKind>>("props");
}

const std::vector<FormationKind>& World::formations() const {
    return read<std::vector<FormationKind>>("formations");
}

const Levels& World::levels() const {
    return read<Levels>("levels");
}

const CardKind& World::card(int id) const {
    return lookUp(cards(), &CardKind::id, id, "card");
}

const PropKind& World::prop(int id) const {
    return lookUp(props(), &PropKind::id, id, "item");
}

const FormationKind& World::formation(int id) const {
    return lookUp(formations(), &FormationKind::id, id, "formation");
}

const SkillKind& World::skill(const std::string& key) const {
    return lookUp(read<std::vector<SkillKind>>("skills"), &SkillKind::key, key, "skill");
}

const Json& World::data(const std::string& name) const {
    const std::string path = "world/" + name + ".json";
    if (const Json* found = file(path)) return *found;
    throw std::runtime_error("the pack has no " + (m_packDir / path).string());
}

const Json* World::table(const std::string& name) const {
    // The download tree comes first, so its table hides one of the same name in the package.
    for (const char* tree : {"download", "package"})
        if (const Json* found = file(tree + ("/content/table/" + name + ".json"))) return found;
    return nullptr;
}

const Json* World::file(const std::string& path) const {
    if (const auto found = m_files.find(path); found != m_files.end()) return &found->second;
    std::ifstream stream(m_packDir / path);
    // A file that doesn't open is not remembered, and the next call tries again. Parsing ends
    // before the insertion, so broken JSON throws and caches nothing.
    return stream ? &m_files.emplace(path, Json::parse(stream)).first->second : nullptr;
}

}  // namespace sandbox
