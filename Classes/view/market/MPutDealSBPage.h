#pragma once

#include "Classes/view/market/MarketBasePage.h"

/// Asks how the wanted card is to be picked.
class MPutDealSBPage : public MarketBasePage {
public:
    static MPutDealSBPage* create() { return engine::create<MPutDealSBPage>(); }
    bool init();
};
