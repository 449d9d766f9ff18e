#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UILayerEx.h"

/// The six buttons of the bottom bar, which open the game's big pages on the hub, one at a time.
class MainBottomPage : public UILayerEx {
public:
    enum Tab : int { kNone, kArena, kWarehouse, kHome, kCards, kSummon, kGoods };

    static MainBottomPage* create(int selected) { return engine::create<MainBottomPage>(selected); }
    bool init(int selected);

    /// Shows how many things wait in the warehouse; the badge hides when none do.
    void warehouseTipShow(int count);
    /// The bar asks for its count by itself.
    void UpdateBottomTip() {}

    /// A bar off the screen is told no more counts; its successor, which may have come first, stays registered.
    void onExit() override;

private:
    void askWarehouseCount();
    void onArena();
    void onWarehouse();
    void onHome();
    void onCards();
    void onSummon();
    void onGoods();

    LayoutBinder m_layout;
};
