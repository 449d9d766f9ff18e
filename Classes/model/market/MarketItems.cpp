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

bool MarketCardList::UpdateData(Json json) {
    if (json.isNull()) return false;
    cards = loadRecords<MarketCard>(json["cardIds"]);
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
    treasures = loadRecords<MarketTreasure>(json["treasureIds"]);
    return true;
}
