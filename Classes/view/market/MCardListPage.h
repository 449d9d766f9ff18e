#pragma once

#include "Classes/view/market/MarketBrowsePage.h"

/// Lists those of the player's cards that can be traded, to choose one.
class MCardListPage : public MarketBrowsePage {
public:
    /// What the card is chosen for.
    enum class Mode { Offer = 1, Wanted, DealsOffering, DealsWanting };

    static MCardListPage* create(Mode mode) { return engine::create<MCardListPage>(mode); }
    bool init(Mode mode);

private:
    void sortBy(int order);
    void showCards(int order);
    void addCard(const TemplateList::Row& row, int column, const stCard& card);
    void choose(int playerCardId, int cardId);
    void lookAtOwnCard(int playerCardId, MarketDetailPage::Mode mode);

    Mode m_mode = Mode::Offer;
};
