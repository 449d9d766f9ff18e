/*
 * Turns a reply into the list of summon offers and keeps them in the order they are shown. The
 * list builds a Contract from each element of "pleasegod", and each Contract builds its own
 * showcase from "showCardIds"; only then are the offers sorted.
 */
#include "Classes/model/Contract.h"

#include "Classes/model/Records.h"

ContractCard::ContractCard(Json json) {
    json.read("cardId", cardId);
    json.read("star", star);
    json.read("maxStar", maxStar);
    json.read("icon", icon);
    json.read("qualityId", qualityId);
}

bool Contract::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("pleaseGodId", pleaseGodId);
    json.read("sid", sid);
    json.read("title", title);
    json.read("icon", icon);
    json.read("des", des);
    json.read("endDate", endDate);
    json.read("startDate", startDate);
    json.read("giftActivityIds", giftActivityIds);
    json.read("giftCardIds", giftCardIds);
    json.read("giftTreasureIds", giftTreasureIds);
    json.read("money", money);
    json.read("treasureIds", treasureIds);
    json.read("num", num);
    json.read("oneGiftActivityIds", oneGiftActivityIds);
    json.read("oneGiftCardIds", oneGiftCardIds);
    json.read("oneGiftTreasureIds", oneGiftTreasureIds);
    json.read("oneMoney", oneMoney);
    json.read("oneTreasureIds", oneTreasureIds);
    json.read("type", type);
    json.read("isDayRefresh", isDayRefresh);
    json.read("limitiNum", limitiNum);
    json.read("nextPleaseGodId", nextPleaseGodId);
    json.read("afficacyStart", afficacyStart);
    json.read("afficacyEnd", afficacyEnd);
    json.read("isNum", isNum);
    json.read("isTime", isTime);
    showCards = loadRecords<ContractCard>(json["showCardIds"], kMostShownCards, "cards a contract shows");
    return true;
}

// A null reply leaves the offers alone. Any other replaces the whole vector, so a pointer from an
// earlier findById must not be used after it.
bool ContractList::UpdateData(Json json) {
    if (json.isNull()) return false;
    contracts = loadRecords<Contract>(json["pleasegod"], kMostContracts, "contracts");
    // Stable, so offers with the same sid keep the server's order: sids 5, 9, 5 become 9, then
    // both 5s as they were sent.
    std::ranges::stable_sort(contracts, compare);
    return true;
}

Contract* ContractList::findById(int contractId) {
    return findRecord(contracts, &Contract::pleaseGodId, contractId);
}
