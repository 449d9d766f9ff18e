#pragma once

#include <optional>

#include "Classes/model/goods/Shop.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The dialog in which the player picks how many of a shop item to buy. Add it, then call `uiInit`.
class BuyShopPage : public engine::WidgetLayer {
public:
    /// It closes by itself after a purchase, and then calls `onBought`.
    static BuyShopPage* create(int shopId, const engine::Callback<>& onBought = {}) {
        return engine::create<BuyShopPage>(shopId, onBought);
    }
    bool init(int shopId, const engine::Callback<>& onBought);

    void uiInit();

private:
    int count() const;
    void changeCount(int change);
    void buy();
    void confirm(int count);

    LayoutBinder m_layout;
    /// A copy, because the shop's list may be rebuilt while the dialog is open.
    std::optional<Shop> m_item;
    engine::Callback<> m_onBought;
};
