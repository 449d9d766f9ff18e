#pragma once

#include <map>

#include "Classes/model/giftbag/tagSecretShop.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class iHttpCmd;

enum class eSecretShopCheck { Allowed, NoGoods, MoneyShort, WujiShaShort, RenownShort, NeedsConsent };

/// The mystery shop and the arena's shop, whose goods the server draws for each player.
class cSecretShopLogic : public engine::Object, public Singleton<cSecretShopLogic> {
public:
    /// Of a refresh, once the free ones are used up.
    static constexpr int kRefreshPrice = 20;

    void RequestSecretShopGoodsData(eSecretShopType type);
    void RequestRefrushCountDown(eSecretShopType type);
    /// Both of the above.
    void RequestSecretShopData(eSecretShopType type);
    /// Has the goods drawn anew: for free while that can be done, else for money if that is allowed.
    eSecretShopCheck RequestRefrushShop(eSecretShopType type, bool allowPaid);
    eSecretShopCheck RequestExchangeGoods(eSecretShopType type, int index);
    eSecretShopCheck IsCanBuyGood(eSecretShopType type, int index);

    // Null until the shop's first reply, and good until its next.
    tagSecretShop* GetSecretShop(eSecretShopType type);
    tagSecretShopData* GetSecretShopDataById(eSecretShopType type, int sandId);
    tagSecretShopData* GetSecretShopDataByIndex(eSecretShopType type, int index);

    // The player's currencies
    static int GetCoinNum();
    static int GetWujiShaNum();
    static int GetRenownNum();
    static void UpdateExchangeGoodNum(eExchangeCurrency currency, int amount);

    /// Only cards have details. Without a parent they open on the running scene.
    void ShowGoodsDetailNode(eSecretShopType type, int index, engine::Node* parent = nullptr);
    void OpenTimerWithCheckRefresh();
    void ClearData();

private:
    enum class Kind { Goods, Refresh, Exchange, RefreshState };

    void submit(iHttpCmd* command, Kind kind, const std::string& param, engine::Callback<Json> onPayload);
    void onGoods(eSecretShopType type, Json msg);
    void onExchanged(eSecretShopType type, int sandId, Json msg);
    void onRefreshState(eSecretShopType type, Json msg);
    void CheckRefresh();

    std::map<eSecretShopType, tagSecretShop> m_shops;
};
