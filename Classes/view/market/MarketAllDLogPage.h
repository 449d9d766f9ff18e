#pragma once

#include "Classes/view/market/MarketBasePage.h"

struct PlayerTradeLog;

/// Shows what was given for a kind of card in past deals.
class MarketAllDLogPage : public MarketBasePage {
public:
    /// What the player is doing with such a card.
    enum class Type { Offering = 1, Accepting, Following };

    static MarketAllDLogPage* create(Type type) { return engine::create<MarketAllDLogPage>(type); }
    /// Makes the page and asks the server for its records.
    static MarketAllDLogPage* request(Type type);
    bool init(Type type);

    void uiInit();

private:
    void addRow(const PlayerTradeLog& deal);

    TemplateList m_list;
};
