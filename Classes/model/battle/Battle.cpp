/*
 * Builds a battle from the server's set-up: both sides, the substitutes, the multipliers and the
 * talks by round. Load also publishes the battle type in GameData, and talkOf later looks up the
 * talk of a round.
 */
#include "Classes/model/battle/Battle.h"

#include "Classes/model/GameData.h"
#include "Classes/model/battle/LoadList.h"

bool BattleArmy::Load(Json json) {
    json.read("index", index);
    json.read("iconId", iconId);
    json.read("playerCardId", playerCardId);
    json.read("hp", hp);
    // Needs hp to be read first: an army sent without a maximum starts at full health.
    maxHp = json["maxHp"].integer(hp);
    json.read("x", x);
    json.read("y", y);
    json.read("elite", elite);
    return !json.isNull();
}

bool Multiply::Load(Json json) {
    json.read("type", type);
    json.read("value1", value1);
    json.read("value2", value2);
    return !json.isNull();
}

bool Battle::Load(Json setUp) {
    // Checked before anything is stored, so a set-up without both sides leaves the battle and
    // GameData unchanged.
    if (!setUp["self"].isArray() || !setUp["rival"].isArray()) return false;
    setUp.read("bid", bid);
    setUp.read("battleType", battleType);
    self = loadList<BattleArmy>(setUp["self"]);
    rival = loadList<BattleArmy>(setUp["rival"]);
    for (BattleArmy& army : loadList<BattleArmy>(setUp["slave"])) {
        army.substitute = true;
        // Stored by the army's index, so a later substitute with the same index replaces the
        // earlier one.
        substitutes[army.index] = army;
    }
    multipliers = loadList<Multiply>(setUp["titleAdd"]);
    if (costsEnergy()) setUp.read("energy", energy);
    // A second talk for the same round replaces the first.
    for (const Json talk : setUp["talk"]) talks[talk["round"].integer()] = JsonDocument(talk["content"]);
    GameData::getInstance()->battleType = battleType;
    return true;
}

// Many rounds may have no talk; these give an empty Json, and the lookup adds no entry to the map.
Json Battle::talkOf(int round) const {
    const auto found = talks.find(round);
    return found == talks.end() ? Json() : found->second.root();
}
