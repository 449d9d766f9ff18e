#pragma once

#include "Classes/view/market/MarketBasePage.h"

struct WantedItem;

/// The summary of a deal being composed: the offered card, the slots for what is wanted, and the sending.
class MPutDealCdtPage : public MarketBasePage {
public:
    /// Starts a new deal. Null when the bag lacks the card.
    static MPutDealCdtPage* create(int offeredPlayerCardId) {
        return engine::create<MPutDealCdtPage>(offeredPlayerCardId);
    }
    bool init(int offeredPlayerCardId);

    /// Shows what the slots now hold.
    void uiInit();
    /// Tells that the deal is up.
    void popBPanelInit();

private:
    void showSlot(int slot, const WantedItem& item) const;
    void chooseFor(int slot);
    void popAPanelInit() { showPanel("popAPanel", true); }
    void send();

    int m_offeredPlayerCardId = 0;
};
