#pragma once

#include "Classes/view/market/MarketBrowsePage.h"

/// The controls of a search by quality and stars, for cards or for deals.
class MarketRarityPage : public MarketBrowsePage {
protected:
    bool initSearch(const std::string& layoutName);
    virtual void search(int quality, int star) = 0;

private:
    void choose(int index);

    int m_index = 0;
};
