/*
 * Holds the one GameData and the shortcuts that lead from it to the logged-in player's parts. The
 * shortcuts all go through getInstance, so even a plain getter creates the root when there is
 * none.
 */
#include "Classes/model/GameData.h"

#include "engine/core/Immortal.h"

namespace {

std::unique_ptr<GameData>& holder() {
    return engine::renewable<std::unique_ptr<GameData>>();
}

}  // namespace

GameData* GameData::getInstance() {
    if (!holder()) holder() = std::make_unique<GameData>();
    return holder().get();
}

// Destroys the root with both players in it. Pointers taken from the shortcuts before this call
// dangle after it, while a list survives if someone else shares its pointer.
void GameData::releaseInstance() {
    holder().reset();
}

cPlayer* g_GetPlayer() {
    return GameData::getInstance()->GetPlayer();
}

stPlayerData* g_GetPlayerData() {
    return g_GetPlayer()->getPlayerData();
}

cCardBag* g_GetCardBag() {
    return g_GetPlayer()->getCardBag();
}

TreasurepackList* g_GetBackpack() {
    return g_GetPlayer()->getTreasurepack();
}

cFriendManager* g_GetFriendManager() {
    return g_GetPlayer()->getFriendManager();
}

stCard* g_GetHeroCard() {
    return g_GetPlayer()->GetHeroCard();
}

int g_GetPlayerId() {
    return g_GetPlayer()->GetPlayerid();
}

int g_GetPlayerHeroIcon() {
    const stCard* hero = g_GetHeroCard();
    return hero ? hero->icon : 0;
}

int g_GetHeroLevel() {
    return g_GetPlayer()->GetHeroLevel();
}

cPlayer* g_GetSelPlayer() {
    return GameData::getInstance()->GetSelPlayer();
}

uint32_t g_GetServerTime() {
    return GameData::getInstance()->serverTime;
}

const Treasure* g_FindTreasure(int treasureId) {
    const auto& definitions = GameData::getInstance()->treasureList;
    return definitions ? definitions->findById(treasureId) : nullptr;
}

// On false neither output is written, so callers must set their pointers beforehand. True promises
// only that the definitions are there.
bool g_TreasureDataById(const Treasurepack** entry, const Treasure** definition, int treasureId) {
    if ((!entry && !definition) || !GameData::getInstance()->treasureList) return false;
    if (definition) *definition = g_FindTreasure(treasureId);
    if (entry) *entry = g_GetBackpack()->findById(treasureId);
    return true;
}
