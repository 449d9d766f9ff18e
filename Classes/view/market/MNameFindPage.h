#pragma once

#include "Classes/view/market/MarketBrowsePage.h"

/// Finds a kind of card by its name: to want it, or to see the deals that offer it.
class MNameFindPage : public MarketBrowsePage {
public:
    enum class Mode { Wanted = 1, Deals };

    static MNameFindPage* create(Mode mode) { return engine::create<MNameFindPage>(mode); }
    bool init(Mode mode);

    void cardScrollViewShow();

private:
    void search();
    void choose(int cardId);

    Mode m_mode = Mode::Wanted;
};
