/*
 * Fetches prop definitions and the backpack, and carries the effects of a used prop into the local
 * model. Each request has a handler that updates the model first and then redraws those registered
 * pages that still exist. A use runs from loadUseTreasure to onUsed, where applyUse chooses by
 * prop type between refilling points and restoring cards.
 */
#include "Classes/logic/goods/PropLoading.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/goods/Props.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/goods/PropCoPage.h"
#include "Classes/view/goods/PropPage.h"
#include "Classes/view/goods/UseGoodsPage.h"
#include "Classes/view/goods/UsePropPage.h"
#include "Classes/view/hub/cMainLayer.h"

namespace {

/// Here a reply without a code is no success.
bool succeeded(const Reply& reply) {
    return reply.root()["errorCode"].isNumber() && reply.okOrShowError();
}

// Cards and flags are paired by position, up to the end of the shorter list. Cards 7, 8 and 9 with
// flags 1, 0 and 1 give "7;9" and a count of 2.
std::string describeSelection(const std::vector<int>& cardIds, const std::vector<int>& flags) {
    std::string ids;
    int count = 0;
    for (size_t i = 0; i < std::min(cardIds.size(), flags.size()); ++i) {
        if (flags[i]) ids += (count++ > 0 ? ";" : "") + std::to_string(cardIds[i]);
    }
    return JsonDocument::object().set("playerCardId", ids).set("num", count).print();
}

void spendProp(Json use, int count) {
    if (Treasurepack* held = g_GetBackpack()->findById(use["treasureId"].integer())) spendAmount(held->num, count);
}

// The value is the new total and replaces the points rather than adding to them. One prop is spent
// per refill.
void refill(int& points, Json use) {
    use.read("value", points);
    spendProp(use, 1);
    cMapLogic::GetInstance()->ActiveViewUpdate();
}

void restoreCards(Json use) {
    spendProp(use, use["num"].integer());
    int index = 0;
    for (const Json id : use["playerCardId"]) {
        // Values match the ids by position, so the index must advance even for a card that is not
        // in the bag. With ids 7 and 9 and values 50 and 80, card 9 gets 80 whether or not card 7
        // is found. A missing value leaves the health as it was.
        const Json health = use["value"][index++];
        if (stCard* card = g_GetCardBag()->GetCardByID(id.integer())) card->hp = health.integer(card->hp);
    }
}

void applyUse(Json use) {
    switch (static_cast<PropType>(use["type"].integer())) {
        case PropType::Stamina: return refill(g_GetPlayerData()->stamina, use);
        case PropType::Energy: return refill(g_GetPlayerData()->energy, use);
        case PropType::Healing:
        case PropType::Reviving: return restoreCards(use);
        default: return;
    }
}

}  // namespace

void PropLoading::loadTreasureAll() {
    GetCmd(eHttpServices::Treasure, "getTreasureAll")->Submit("TAG_getTreasureAll", {this, &PropLoading::onTreasures});
}

void PropLoading::onTreasures(const Reply& reply) {
    // A new list takes the old one's place, so anyone still sharing the old one keeps it intact.
    if (succeeded(reply)) GameData::getInstance()->treasureList = std::make_shared<TreasureList>(reply.msg());
}

void PropLoading::loadBackpackMap(int playerId) {
    GetCmd(eHttpServices::PlayerBackpack, "getBackpackMap")
        ->AddParam(playerId)
        ->Submit("TAG_getBackpackMap", {this, &PropLoading::onBackpack});
}

void PropLoading::onBackpack(const Reply& reply) {
    if (!succeeded(reply)) return;
    g_GetBackpack()->UpdateData(reply.msg());
    if (m_propPage) m_propPage->propPageInit();
    if (m_propCoPage) m_propCoPage->propCoPageInit();
}

void PropLoading::loadUseTreasure(int playerId, int treasureId, int type, const std::vector<int>& cardIds,
                                  const std::vector<int>& flags) {
    iHttpCmd* command = GetCmd(eHttpServices::PlayerBackpack, "useTreasure")->AddParam(playerId)->AddParam(treasureId);
    // The prop type decides the last parameter: an empty map for points, the chosen cards for
    // healing and reviving, and none at all for other types.
    switch (static_cast<PropType>(type)) {
        case PropType::Stamina:
        case PropType::Energy: command->AppendMap("{}"); break;
        case PropType::Healing:
        case PropType::Reviving: command->AppendMap(describeSelection(cardIds, flags)); break;
        default: break;
    }
    command->Submit("TAG_useTreasure", {this, &PropLoading::onUsed});
}

void PropLoading::onUsed(const Reply& reply) {
    if (!succeeded(reply) || !MainLogic::getInstance()->IsPlayerValid()) return;
    // The model changes before the pages are redrawn, so that they can show the new amounts. A
    // type that applyUse does not handle still gets the redraws and the callback.
    applyUse(reply.msg());

    if (m_usePropPage) m_usePropPage->uiInit();
    if (m_propPage) m_propPage->propPageInit();
    if (m_useGoodsPage) m_useGoodsPage->pageInit();
    if (cMainLayer* hub = g_GetMainLayer()) hub->informationShow();
    m_onUsed(useGoods::kUsed);
    g_Notify(NotificationId::RefreshMapDeployment);
}
