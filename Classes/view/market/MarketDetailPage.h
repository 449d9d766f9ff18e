#pragma once

#include "Classes/model/stCard.h"
#include "Classes/view/market/MarketBasePage.h"

/// Shows a card that was chosen anywhere in the market, and on confirmation takes the step that it was chosen for.
class MarketDetailPage : public MarketBasePage {
public:
    enum class Mode {
        OwnDeal = -1,
        Offer = 1,
        WantedFromOwn,
        WantedByRarity,
        WantedByName,
        FoundDeal,
        FoundByRarity,
    };

    static constexpr int kNoTrade = -1;

    /// Null for no card. Only the player's own deals give a trade id.
    static MarketDetailPage* create(stCard* card, int tradeId, Mode mode) {
        return engine::create<MarketDetailPage>(card, tradeId, mode);
    }
    bool init(stCard* card, int tradeId, Mode mode);

private:
    void showButtons(bool shown) { showPanel("btnPanel", shown); }
    void confirm();
    void continueWith(MarketBasePage* page, MarketTag tag = MarketTag::None);
    void fillWantedSlot(MarketTag picker);

    engine::Ref<stCard> m_card;
    int m_tradeId = kNoTrade;
    Mode m_mode = Mode::OwnDeal;
};
