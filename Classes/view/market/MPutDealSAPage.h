#pragma once

#include "Classes/view/market/MarketBasePage.h"

/// Asks whether a wanted slot is for a card or a prop.
class MPutDealSAPage : public MarketBasePage {
public:
    static MPutDealSAPage* create() { return engine::create<MPutDealSAPage>(); }
    bool init();
};
