/*
 * Reads how a battle ended: the verdict, the card updates, the cards open to capture and the PvP
 * reward. The verdict and updates are touched only when "report" is an object.
 */
#include "Classes/model/battle/BattleReport.h"

#include "Classes/model/GameData.h"
#include "Classes/model/battle/Battle.h"
#include "Classes/model/battle/LoadList.h"

#include <algorithm>

bool CaptureCard::Load(Json json) {
    json.read("catchId", catchId);
    card = engine::make<stCard>(json["card"]);
    return !json.isNull();
}

void BattleReport::Load(Json replay, int battleType) {
    if (const Json report = replay["report"]; report.isObject()) {
        type = battleType;
        won = Operation{report["winner"].integer()} == Operation::Self;
        loadUpdates(report["update"]);
    }
    catches = loadList<CaptureCard>(replay["catch"]);
    pvpReward = JsonDocument(replay["pvpReward"]);
}

void BattleReport::loadUpdates(Json array) {
    updates = loadList<UpdateCard>(array);
    // The partition is stable, so the other cards keep the server's order. An update whose card is
    // not in the bag counts as no hero's and stays behind.
    std::stable_partition(updates.begin(), updates.end(), [](const UpdateCard& update) {
        const stCard* card = g_GetCardBag()->GetCardByID(update.cardId);
        return card && card->isHero;
    });
}
