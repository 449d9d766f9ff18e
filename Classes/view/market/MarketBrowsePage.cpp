/*
 * Leads from a listed card or deal to the detail page, handing on the mode that decides what
 * confirmation does there. A found deal is shown at once from stored results, while a card kind is
 * first fetched from the server.
 */
#include "Classes/view/market/MarketBrowsePage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/market/MFindDListPage.h"

void MarketBrowsePage::openFoundDeals() {
    MFindDListPage* page = MFindDListPage::create();
    openPage(page, MarketTag::FoundDeals);
    MarketLoading::getInstance()->setM_mFindDListPage(page);
}

void MarketBrowsePage::lookAtDeal(int tradeId, MarketDetailPage::Mode mode) {
    MarketLoading* market = MarketLoading::getInstance();
    // The detail page gets kNoTrade here, so the choice of deal is kept in MarketLoading instead.
    market->selectTrade(tradeId);
    openPage(MarketDetailPage::create(market->foundDeals().findCardById(tradeId), MarketDetailPage::kNoTrade, mode));
}

void MarketBrowsePage::lookAtCardKind(int cardId, MarketDetailPage::Mode mode) {
    const auto show = [this, mode](const Reply& reply) {
        // After a failed request no page opens and the list stays as it is.
        if (!MarketLoading::succeeded(reply)) return;
        openPage(MarketDetailPage::create(engine::make<stCard>(reply.msg()), MarketDetailPage::kNoTrade, mode));
    };
    GetCmd(eHttpServices::Card, "getCardInfoByCache")->AddParam(cardId)->Submit("TAG_getCardInfoByCache", {this, show});
}

void MarketBrowsePage::showResults(const char* hint, bool empty) const {
    m_layout.setVisible("cardScrollView", true);
    m_layout.setVisible("labelInit2", empty);
    m_layout.setVisible(hint, false);
}
