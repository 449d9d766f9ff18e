/*
 * Keeps the definitions of props apart from the counts the player holds; treasureId links the two.
 * A full reply replaces either list, while rewards and spending change single backpack entries in
 * place.
 */
#include "Classes/model/Treasure.h"

#include "Classes/model/Amount.h"
#include "Classes/model/Records.h"

bool Treasure::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("treasureId", treasureId);
    json.read("name", name);
    json.read("type", type);
    json.read("description", description);
    json.read("icon", icon);
    json.read("isDirectUse", isDirectUse);
    json.read("param", param);
    isTrade = json["isTrade"].integer(isTrade) != 0;
    isGift = json["isGift"].integer(isTrade) != 0;
    return true;
}

bool TreasureList::UpdateData(Json json) {
    if (json.isNull()) return false;
    treasures = loadRecords<Treasure>(json["treasure"], kMostKinds, "kinds of prop");
    return true;
}

const Treasure* TreasureList::findById(int treasureId) const {
    return findRecord(treasures, &Treasure::treasureId, treasureId);
}

Treasurepack::Treasurepack(Json json) {
    json.read("num", num);
    json.read("treasureId", treasureId);
}

bool TreasurepackList::UpdateData(Json json) {
    if (json.isNull()) return false;
    // One entry for each kind held: what goes past every kind there is can only be hostile.
    packs = loadRecords<Treasurepack>(json["playerBack"], TreasureList::kMostKinds, "props held");
    return true;
}

// Gains add up: 3 held and 2 gained make 5. A prop not held yet gets a new entry, which may move
// the vector and so invalidate pointers into it.
bool TreasurepackList::addOneTreasurepack(Json entry) {
    if (!entry.exists()) return false;
    const Treasurepack gained(entry);
    if (Treasurepack* held = findById(gained.treasureId)) {
        addAmount(held->num, gained.num);
    } else {
        packs.push_back(gained);
    }
    return true;
}

// Elements for the same prop add up, as the first creates the entry that the next one finds. The
// result tells whether there was an array, not whether anything was gained.
bool TreasurepackList::addTreasurepack(Json array) {
    for (const Json entry : array) addOneTreasurepack(entry);
    return array.exists();
}

Treasurepack* TreasurepackList::findById(int treasureId) {
    return findRecord(packs, &Treasurepack::treasureId, treasureId);
}

int TreasurepackList::countOf(int treasureId) const {
    const Treasurepack* held = findRecord(packs, &Treasurepack::treasureId, treasureId);
    return held ? held->num : 0;
}

void TreasurepackList::removeNumById(int treasureId, int n) {
    Treasurepack* held = findById(treasureId);
    // spendAmount stops at 0, so without this check asking for 5 of 3 would empty the entry
    // instead of leaving 3.
    if (held && held->num >= n) spendAmount(held->num, n);
}

// Sets the count rather than changing it by n; a negative n counts as 0, and a prop without an
// entry gets none.
void TreasurepackList::newNumById(int treasureId, int n) {
    if (Treasurepack* held = findById(treasureId)) held->num = std::max(n, 0);
}
