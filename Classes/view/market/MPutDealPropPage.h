#pragma once

#include "Classes/model/Treasure.h"
#include "Classes/view/market/MarketBasePage.h"

/// Picks a prop to want, and how many of it.
class MPutDealPropPage : public MarketBasePage {
public:
    static MPutDealPropPage* create() { return engine::create<MPutDealPropPage>(); }
    bool init();

private:
    void listProps();
    void askCount(const Treasure& prop);
    int count() const;
    void confirm();

    TemplateList m_list;
    Treasure m_chosen;
};
