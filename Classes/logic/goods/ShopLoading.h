#pragma once

#include "common/Singleton.h"
#include "engine/core/Callback.h"

class BuyShopPage;
class Reply;
class ShopPage;
class UseGoodsPage;

/// Loads the shop's list and buys from it. A registered page is forgotten once it has gone.
class ShopLoading : public engine::Object, public Singleton<ShopLoading> {
public:
    void loadShopListForChche();
    /// `onBought` runs when the goods are in the backpack.
    void loadShop(int shopId, int count, const engine::Callback<>& onBought);

    void setM_shopPage(engine::Weak<ShopPage> page) { m_shopPage = std::move(page); }
    void setM_buyShopPage(engine::Weak<BuyShopPage> page) { m_buyShopPage = std::move(page); }
    void setM_useGoodsPage(engine::Weak<UseGoodsPage> page) { m_useGoodsPage = std::move(page); }

private:
    void onList(const Reply& reply);
    void onBought(const Reply& reply);
    void onRewards(const Reply& reply);

    engine::Weak<ShopPage> m_shopPage;
    engine::Weak<BuyShopPage> m_buyShopPage;
    engine::Weak<UseGoodsPage> m_useGoodsPage;
    engine::Callback<> m_onBought;
};
