#pragma once

#include "Classes/view/market/MarketRarityPage.h"

/// Finds deals by the quality and stars of the card that they offer.
class MFindDRariPage : public MarketRarityPage {
public:
    static MFindDRariPage* create() { return engine::create<MFindDRariPage>(); }
    bool init() { return initSearch("mFindDRariPage"); }

    void cardScrollViewShow();

private:
    void search(int quality, int star) override;
    void open(int tradeId) { lookAtDeal(tradeId, MarketDetailPage::Mode::FoundByRarity); }
};
