#pragma once

#include "Classes/view/market/MarketBasePage.h"
#include "Classes/view/market/MarketDetailPage.h"

/// A page that lists cards or deals to choose from, and where such a choice leads.
class MarketBrowsePage : public MarketBasePage {
protected:
    /// Opens the found-deals page, ready for the reply to the search that is sent next.
    void openFoundDeals();
    /// Shows the card of a found deal, on the way to accepting that.
    void lookAtDeal(int tradeId, MarketDetailPage::Mode mode);
    /// Fetches a sample of a card kind and shows it, on the way to wanting that.
    void lookAtCardKind(int cardId, MarketDetailPage::Mode mode);
    /// Uncovers the list of a search, and puts away the hint that stood in for it.
    void showResults(const char* hint, bool empty) const;

    TemplateList m_list;
};
