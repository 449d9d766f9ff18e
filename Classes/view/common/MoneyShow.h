#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The small bar that shows the player's money and doubles as the recharge button.
class MoneyShow : public engine::WidgetLayer {
public:
    /// The amount stays empty until `moneyShowInit`.
    static MoneyShow* create() { return engine::create<MoneyShow>(); }
    bool init();

    /// Shows the money that the player has now.
    void moneyShowInit();
    /// A disabled bar shows the amount without offering a recharge.
    void moneyBgEnb(bool enabled);
    void payMoney();

private:
    LayoutBinder m_layout;
};
