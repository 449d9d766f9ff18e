#pragma once

#include "Classes/view/market/MarketBasePage.h"

struct WantedItem;

/// Shows what one of the player's own deals asks for, and cancels it.
class MarketDealCdtPage : public MarketBasePage {
public:
    static MarketDealCdtPage* create(int tradeId) { return engine::create<MarketDealCdtPage>(tradeId); }
    bool init(int tradeId);

    /// Tells that the deal has been cancelled.
    void popAPanelInit() { showPanel("popAPanel", true); }

private:
    void showItem(int slot, const WantedItem& item) const;
    void cancel();

    int m_tradeId = 0;
};
