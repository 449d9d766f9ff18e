/*
 * Reads the cards and props that market deals deal in. Each `UpdateData` refuses null and leaves
 * its record as it was; otherwise it returns true, even if keys are missing.
 */
#include "Classes/model/market/MarketItems.h"

#include "Classes/model/Records.h"

bool MarketCard::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("cardId", cardId);
    json.read("qualityId", qualityId);
    json.read("icon", icon);
    json.read("name", name);
    return true;
}

bool MarketCardList::UpdateData(Json json, size_t most) {
    if (json.isNull()) return false;
    // Replaces the earlier list; the caller sets the limit on its length.
    cards = loadRecords<MarketCard>(json["cardIds"], most, "market card kinds");
    return true;
}

bool MarketTreasure::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("id", id);
    json.read("icon", icon);
    json.read("num", num);
    return true;
}

bool MarketTreasureList::UpdateData(Json json) {
    if (json.isNull()) return false;
    // Bounded by `kWantedSlots`, the limit for the props one deal wants.
    treasures = loadRecords<MarketTreasure>(json["treasureIds"], kWantedSlots, "props a deal wants");
    return true;
}
