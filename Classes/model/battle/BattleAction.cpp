/*
 * Turns the JSON of a battle replay into records, nested from an action through its targets to the
 * buffs put on or taken off them. Each `Load` fails only on null, which makes `loadList` drop that
 * element; a missing key leaves the field's default.
 */
#include "Classes/model/battle/BattleAction.h"

#include "Classes/model/battle/LoadList.h"

bool Buff::Load(Json json) {
    json.read("buffId", buffId);
    // Derived from the id just read, so it must follow that line: 13 gives `Attribute`, 12 gives
    // `Effect`.
    kind = getBuffType(buffId);
    json.read("buffName", buffName);
    json.read("affect", affect);
    json.read("lastRound", lastRound);
    return !json.isNull();
}

bool Target::Load(Json json) {
    json.read("op", op);
    json.read("index", index);
    json.read("hp", hp);
    json.read("dam", dam);
    buffs = loadList<Buff>(json["buff"]);
    deBuffs = loadList<Buff>(json["deBuff"]);
    return !json.isNull();
}

bool Skill::Load(Json json) {
    json.read("skillName", skillName);
    json.read("startSpecial", startSpecial);
    json.read("affectSpecial", affectSpecial);
    return !json.isNull();
}

bool BattleAction::Load(Json json) {
    json.read("action", action);
    json.read("op", op);
    json.read("index", index);
    json.read("round", round);
    json.read("type", type);
    targets = loadList<Target>(json["target"]);
    // A null "skill" leaves the optional empty instead of holding a blank skill.
    if (Skill used; used.Load(json["skill"])) skill = std::move(used);
    return !json.isNull();
}
