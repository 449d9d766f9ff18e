#pragma once

#include "Classes/view/market/MarketBasePage.h"

/// The menu of the four ways to search for a deal.
class MFindDealPage : public MarketBasePage {
public:
    static MFindDealPage* create() { return engine::create<MFindDealPage>(); }
    bool init();
};
