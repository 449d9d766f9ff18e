#pragma once

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/market/MarketBasePage.h"

/// Shows what the selected deal would take from the player, and accepts it.
class MFindDDCdtPage : public MarketBasePage {
public:
    /// The list that the deal was found in.
    enum class Origin { FoundDeals = 1, RaritySearch };

    static MFindDDCdtPage* create(Origin origin) { return engine::create<MFindDDCdtPage>(origin); }
    bool init(Origin origin);

    /// Tells that the deal is done.
    void popBPanelInit();

private:
    void uiInit();
    void showItem(int slot, const WantedItem& item, const MarketLoading::Cover& cover) const;
    void accept();
    void finish();

    Origin m_origin = Origin::FoundDeals;
    /// The items of the deal as it was shown.
    std::vector<WantedItem> m_items;
};
