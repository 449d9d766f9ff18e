/*
 * Reads what a card has gained. The shared load takes the stat gains from a separate object,
 * because a battle report nests them in "card" while a reward keeps them beside the other fields.
 */
#include "Classes/model/UpdateCard.h"

bool cUpdateCardInfo::load(Json json, Json statGains) {
    json.read("op", op);
    json.read("index", index);
    json.read("cardId", cardId);
    json.read("addExp", addExp);
    statGains.read("addAgi", addAgi);
    statGains.read("addAtk", addAtk);
    statGains.read("addDef", addDef);
    statGains.read("addMag", addMag);
    statGains.read("addHp", addHp);
    return !json.isNull();
}

bool UpdateCard::Load(Json json) {
    if (json["card"].isObject()) card = engine::make<stCard>(json["card"]);
    return load(json, json["card"]);
}
