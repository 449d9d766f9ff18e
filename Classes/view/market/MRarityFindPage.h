#pragma once

#include "Classes/view/market/MarketRarityPage.h"

/// Finds a card to want by its quality and stars.
class MRarityFindPage : public MarketRarityPage {
public:
    static MRarityFindPage* create() { return engine::create<MRarityFindPage>(); }
    bool init() { return initSearch("mRarityFindPage"); }

    void cardScrollViewShow();

private:
    void search(int quality, int star) override;
    void want(int cardId) { lookAtCardKind(cardId, MarketDetailPage::Mode::WantedByRarity); }
};
