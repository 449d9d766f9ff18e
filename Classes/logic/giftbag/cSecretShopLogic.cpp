/*
 * Keeps the goods, refresh count and countdown of each shop in m_shops, filled from server
 * replies, and checks purchases and refreshes against the player's currencies before sending them.
 * Requests leave through submit, which tags them and wraps the handler in g_ForThisPlayer; the
 * handlers then update the map or a balance and redraw. A purchase needs goods that have already
 * loaded, since it picks them by index. Once mystery goods have arrived, a timer looks every
 * second for a countdown that has run out and asks the server for the new state.
 */
#include "Classes/logic/giftbag/cSecretShopLogic.h"

#include <algorithm>

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/logic/giftbag/cNiceActivityLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/hub/cMainLayer.h"
#include "common/text/StringFormat.h"
#include "engine/core/Scheduler.h"
#include "tavixsupport/http/WWHttp.h"

namespace {

constexpr float kCheckSeconds = 1;
/// Far more goods than either shop draws for a player; a longer list is cut.
constexpr size_t kMostGoods = 100;

iHttpCmd* shopCmd(std::string_view method) {
    return GetPlayerCmd(eHttpServices::Sand, method);
}

int numberOf(eSecretShopType type) {
    return static_cast<int>(type);
}

std::string paramOf(eSecretShopType type) {
    return std::to_string(numberOf(type));
}

// The balance is read afresh at each call, so a check sees whatever the last reply left behind.
int balanceOf(eExchangeCurrency currency) {
    switch (currency) {
        case eExchangeCurrency::WujiSha: return cSecretShopLogic::GetWujiShaNum();
        case eExchangeCurrency::Money: return cSecretShopLogic::GetCoinNum();
        case eExchangeCurrency::Renown: return cSecretShopLogic::GetRenownNum();
        default: return 0;
    }
}

void refreshView(eSecretShopType type) {
    if (type == eSecretShopType::Mystery) cNiceActivityLogic::RefreshNiceActivityView();
    if (type == eSecretShopType::Arena) cArenaLogic::RefreshView();
}

}  // namespace

tagSecretShop* cSecretShopLogic::GetSecretShop(eSecretShopType type) {
    const auto found = m_shops.find(type);
    return found == m_shops.end() ? nullptr : &found->second;
}

tagSecretShopData* cSecretShopLogic::GetSecretShopDataById(eSecretShopType type, int sandId) {
    tagSecretShop* shop = GetSecretShop(type);
    return shop ? findRecord(shop->goods, &tagSecretShopData::sandId, sandId) : nullptr;
}

tagSecretShopData* cSecretShopLogic::GetSecretShopDataByIndex(eSecretShopType type, int index) {
    tagSecretShop* shop = GetSecretShop(type);
    return shop ? recordAt(shop->goods, index) : nullptr;
}

void cSecretShopLogic::ShowGoodsDetailNode(eSecretShopType type, int index, engine::Node* parent) {
    const tagSecretShopData* goods = GetSecretShopDataByIndex(type, index);
    if (goods && g_IsCardGoods(goods->objType))
        cActivityViewManager::getInstance()->ShowCardDetailByCardId(goods->objId, parent);
}

// The timer stops along with the data; the next mystery goods to arrive start it again.
void cSecretShopLogic::ClearData() {
    m_shops.clear();
    engine::Scheduler::instance().unscheduleAll(this);
}

// Currencies

int cSecretShopLogic::GetCoinNum() {
    return g_GetPlayerData()->money;
}

int cSecretShopLogic::GetWujiShaNum() {
    return g_GetBackpack()->countOf(kWujiShaProp);
}

int cSecretShopLogic::GetRenownNum() {
    return g_GetBackpack()->countOf(kRenownProp);
}

// The amount is the new balance, not a difference: 30 leaves the player with 30, whatever was
// there before. Money below zero is stored as 0, and money alone has the hub redraw its display.
void cSecretShopLogic::UpdateExchangeGoodNum(eExchangeCurrency currency, int amount) {
    if (currency == eExchangeCurrency::WujiSha) g_GetBackpack()->newNumById(kWujiShaProp, amount);
    if (currency == eExchangeCurrency::Renown) g_GetBackpack()->newNumById(kRenownProp, amount);
    if (currency != eExchangeCurrency::Money) return;
    g_GetPlayerData()->money = std::max(amount, 0);
    if (cMainLayer* hub = g_GetMainLayer()) hub->ChangeGoldshow();
}

// Goods

void cSecretShopLogic::submit(iHttpCmd* command, Kind kind, const std::string& param,
                              engine::Callback<Json> onPayload) {
    // The tag carries the kind and a parameter as well as the service, so that requests for
    // different shops or different goods can be told apart.
    command->Submit(ComposeTag(eHttpServices::Sand, kind, param), g_ForThisPlayer(onPayload));
}

// Neither request waits for the other. Whichever reply comes first creates the shop's entry in the
// map, so a shop can exist with a countdown and no goods yet.
void cSecretShopLogic::RequestSecretShopData(eSecretShopType type) {
    RequestSecretShopGoodsData(type);
    RequestRefrushCountDown(type);
}

void cSecretShopLogic::RequestSecretShopGoodsData(eSecretShopType type) {
    submit(shopCmd("getPlayerSand")->AddParam(numberOf(type)), Kind::Goods, paramOf(type),
           {this, [this, type](Json msg) { onGoods(type, msg); }});
}

// The goods list is replaced as a whole, which leaves any goods pointer taken earlier dangling.
// Hold a sandId across a request instead.
void cSecretShopLogic::onGoods(eSecretShopType type, Json msg) {
    tagSecretShop& shop = m_shops[type];
    shop.goods = loadCarryingOver<tagSecretShopData>(msg, kMostGoods, "secret shop goods");
    for (tagSecretShopData& goods : shop.goods) {
        // Arena goods with nothing left get their sold-out status here, as onExchanged does when
        // the last one is bought.
        if (type == eSecretShopType::Arena && goods.remainNum == 0) goods.status = tagSecretShopData::kSoldOut;
    }
    // This has to come after the entry is made above, because the timer is not started while the
    // map is empty.
    if (type == eSecretShopType::Mystery) OpenTimerWithCheckRefresh();
    refreshView(type);
}

eSecretShopCheck cSecretShopLogic::IsCanBuyGood(eSecretShopType type, int index) {
    const tagSecretShopData* goods = GetSecretShopDataByIndex(type, index);
    if (!goods) return eSecretShopCheck::NoGoods;
    // An exact balance is enough: a price of 50 passes with 50 in hand and is refused with 49.
    if (balanceOf(goods->changeType) >= goods->changeNum) return eSecretShopCheck::Allowed;
    switch (goods->changeType) {
        case eExchangeCurrency::WujiSha: return eSecretShopCheck::WujiShaShort;
        case eExchangeCurrency::Money: return eSecretShopCheck::MoneyShort;
        case eExchangeCurrency::Renown: return eSecretShopCheck::RenownShort;
        // Only the three currencies above can be refused here. Goods priced in another go to the
        // server whatever they cost.
        default: return eSecretShopCheck::Allowed;
    }
}

eSecretShopCheck cSecretShopLogic::RequestExchangeGoods(eSecretShopType type, int index) {
    if (const eSecretShopCheck check = IsCanBuyGood(type, index); check != eSecretShopCheck::Allowed) return check;
    // The index is good only for the present list, so the request and its handler use the sandId.
    // The pointer cannot be null, as Allowed is not returned without goods.
    const int sandId = GetSecretShopDataByIndex(type, index)->sandId;
    // The tag's parameter names both shop and goods: type number 1 and sandId 7 give "[1,7]".
    submit(shopCmd("exchangeSand")->AddParam(sandId)->AddParam(numberOf(type)), Kind::Exchange,
           nsCommon::StringFormat("[%d,%d]", numberOf(type), sandId),
           {this, [this, type, sandId](Json msg) { onExchanged(type, sandId, msg); }});
    return eSecretShopCheck::Allowed;
}

void cSecretShopLogic::onExchanged(eSecretShopType type, int sandId, Json msg) {
    tagSecretShopData* goods = GetSecretShopDataById(type, sandId);
    // A new list may have come in while the request was out, so the goods are looked up again by
    // id.
    if (msg.isNull() || !goods) return;
    // The mystery shop has one of each.
    goods->remainNum = type == eSecretShopType::Mystery ? 0 : std::max(goods->remainNum, 1) - 1;
    // For the arena the line above turns 3 into 2, and both 1 and 0 into 0, so the stock never
    // goes negative.
    if (goods->remainNum == 0) goods->status = tagSecretShopData::kSoldOut;
    // A reply without "exchangeNum" falls back to the present balance and so changes nothing.
    UpdateExchangeGoodNum(goods->changeType, msg["exchangeNum"].integer(balanceOf(goods->changeType)));

    const auto refresh = [type] { refreshView(type); };
    // The redraw is handed to the reward logic as a callback; if that returns false, it is done
    // here at once.
    if (!cRewardLogic::GetInstance()->UpdateRewardData(msg["reward"], true, {this, refresh})) refresh();
}

// Refreshes

eSecretShopCheck cSecretShopLogic::RequestRefrushShop(eSecretShopType type, bool allowPaid) {
    const tagSecretShop* shop = GetSecretShop(type);
    if (!shop) return eSecretShopCheck::NoGoods;
    // The count is of free refreshes left. At 0 the player's consent is checked before the money:
    // without it the answer is NeedsConsent even for a player with no coins, and with it 19 coins
    // give MoneyShort while 20 go through.
    const bool paid = shop->count == 0;
    if (paid && !allowPaid) return eSecretShopCheck::NeedsConsent;
    if (paid && GetCoinNum() < kRefreshPrice) return eSecretShopCheck::MoneyShort;

    // The payload is itself the new money balance. Goods and count are then both requested again,
    // as the refresh changes the one and may use up the other.
    const auto onRefreshed = [this, type](Json msg) {
        UpdateExchangeGoodNum(eExchangeCurrency::Money, msg.integer(GetCoinNum()));
        RequestSecretShopData(type);
    };
    submit(shopCmd("refreshPlayerSand")->AddParam(paid ? 1 : 0), Kind::Refresh, paramOf(type), {this, onRefreshed});
    return eSecretShopCheck::Allowed;
}

void cSecretShopLogic::RequestRefrushCountDown(eSecretShopType type) {
    submit(shopCmd("getPlayerTimeAndCount"), Kind::RefreshState, paramOf(type),
           {this, [this, type](Json msg) { onRefreshState(type, msg); }});
}

void cSecretShopLogic::onRefreshState(eSecretShopType type, Json msg) {
    if (msg.isNull()) return;
    tagSecretShop& shop = m_shops[type];
    // The end time changes only if the reply has one; otherwise the earlier value stays.
    if (int endTime = 0; msg.read("endTime", endTime)) shop.endTime = endTime;
    msg.read("count", shop.count);
    msg.read("maxCount", shop.maxCount);
    // Puts the shop back under the watch of CheckRefresh, which takes it off each time it asks.
    shop.countdownValid = true;
    cNiceActivityLogic::RefreshNiceActivityView();
}

void cSecretShopLogic::OpenTimerWithCheckRefresh() {
    if (!m_shops.empty())
        engine::Scheduler::instance().schedule({this, &cSecretShopLogic::CheckRefresh}, kCheckSeconds);
}

void cSecretShopLogic::CheckRefresh() {
    // One that is dropped is asked again when its shop next opens.
    const WWHttp::QuietRequests quiet;
    for (auto& [type, shop] : m_shops) {
        // A shop is asked about only once its end time is past and it has room for more refreshes.
        // With an end time of 1000, nothing happens at 1000 and the request goes out at 1001; a
        // shop at 5 of 5 is skipped.
        if (!shop.countdownValid || shop.endTime >= g_GetServerTime() || shop.count >= shop.maxCount) continue;
        // Cleared before asking, or every tick would send another request until the reply came.
        shop.countdownValid = false;
        RequestRefrushCountDown(type);
    }
}
