#pragma once

#include "Classes/view/market/MarketBrowsePage.h"

/// Lists the deals that a search by card has found.
class MFindDListPage : public MarketBrowsePage {
public:
    static MFindDListPage* create() { return engine::create<MFindDListPage>(); }
    bool init();

    void uiInit();

private:
    void open(int tradeId) { lookAtDeal(tradeId, MarketDetailPage::Mode::FoundDeal); }
};
