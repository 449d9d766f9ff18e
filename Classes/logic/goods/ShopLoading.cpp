/*
 * Loads the shop's list and carries out purchases. A purchase passes through loadShop, onBought
 * and onRewards: the goods and money are booked first, then the rewards are requested, the screens
 * updated, the caller told and the list loaded again.
 */
#include "Classes/logic/goods/ShopLoading.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/goods/BuyShopPage.h"
#include "Classes/view/goods/ShopPage.h"
#include "Classes/view/goods/UseGoodsPage.h"
#include "Classes/view/hub/cMainLayer.h"

namespace {

void applyPurchase(Json msg) {
    stPlayerData& player = *g_GetPlayerData();
    // A capacity that is missing or 0 leaves the present one alone, whereas the money is always
    // overwritten with the reply's balance.
    if (const int capacity = msg["cardNum"].integer(); capacity > 0) player.cardNum = capacity;
    g_GetBackpack()->addTreasurepack(msg["addTreasureList"]);
    player.money = msg["money"].integer();
}

}  // namespace

void ShopLoading::loadShopListForChche() {
    GetPlayerCmd(eHttpServices::Shop, "getShopListForChche")
        ->Submit("TAG_getShopListForChche", {this, &ShopLoading::onList});
}

void ShopLoading::onList(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    auto& list = GameData::getInstance()->shopList;
    // The list is created once and then updated in place, so those who share it see the new
    // contents.
    if (!list) list = std::make_shared<ShopList>();
    list->UpdateData(reply.msg());
    if (m_shopPage) m_shopPage->shopPageInit();
}

void ShopLoading::loadShop(int shopId, int count, const engine::Callback<>& onBought) {
    // There is room for one callback, so a second purchase started before the first is answered
    // replaces it.
    m_onBought = onBought;
    GetPlayerCmd(eHttpServices::Shop, "shop")
        ->AddParam(shopId)
        ->AddParam(count)
        ->Submit("TAG_shop", {this, &ShopLoading::onBought});
}

void ShopLoading::onBought(const Reply& reply) {
    if (!reply.okOrShowError() || reply.msg().isNull()) return;
    applyPurchase(reply.msg());

    // The purchase is already booked by now; without a valid player just the rewards request, the
    // screens, the callback and the reload are left out.
    if (!MainLogic::getInstance()->IsPlayerValid()) return;
    g_RequestPendingRewards(RewardOccasion::Purchase, {this, &ShopLoading::onRewards});
    // The lock keeps the dialog alive while it is being removed.
    if (const auto dialog = m_buyShopPage.lock()) dialog->removeFromParent();
    if (m_useGoodsPage) m_useGoodsPage->pageInit();
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
    m_onBought();
    loadShopListForChche();
}

void ShopLoading::onRewards(const Reply& reply) {
    if (!reply.okOrShowError() || reply.msg().isNull()) return;
    if (m_shopPage) {
        cRewardLogic::GetInstance()->UpdateRewardData(reply.msg(), true, {}, nullptr, m_shopPage);
    } else {
        // There is nowhere to show it, but the server has given it all the same.
        cRewardLogic::GetInstance()->AddData(reply.msg());
    }
}
