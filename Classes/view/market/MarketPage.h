#pragma once

#include "Classes/view/market/MarketBasePage.h"

/// The market's front page: offer a card, find a deal, or follow one's own.
class MarketPage : public MarketBasePage {
public:
    static MarketPage* create() { return engine::create<MarketPage>(); }
    bool init();

private:
    void openMyDeals();
    void goHome();
};
