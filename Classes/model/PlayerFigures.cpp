/*
 * Copies the logged-in player's figures into one value that can be compared with another taken
 * later.
 */
#include "Classes/model/PlayerFigures.h"

#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"

PlayerFigures PlayerFigures::now() {
    const stPlayerData& player = *g_GetPlayerData();
    PlayerFigures figures{.gold = player.gold,
                          .money = player.money,
                          .stamina = player.stamina,
                          .energy = player.energy,
                          .cardSpace = player.cardNum};
    // Goods are compared pair by pair, so a new entry with count 0 or a changed order also makes
    // two values differ.
    for (const Treasurepack& pack : g_GetBackpack()->packs) figures.goods.emplace_back(pack.treasureId, pack.num);
    figures.friends = g_GetFriendManager()->quota(eFriendType::Normal).count;
    figures.activityFriends = g_GetFriendManager()->quota(eFriendType::Activity).count;
    return figures;
}
