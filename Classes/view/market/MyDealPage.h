#pragma once

#include "Classes/view/market/MarketBasePage.h"

struct PlayerTradeLog;

/// Lists the player's own deals, and counts down the time of those that are open.
class MyDealPage : public MarketBasePage {
public:
    static MyDealPage* create() { return engine::create<MyDealPage>(); }
    bool init();

    void uiInit();

private:
    void addRow(const PlayerTradeLog& deal);
    void containTimeShow();
    void open(int tradeId);

    TemplateList m_list;
};
