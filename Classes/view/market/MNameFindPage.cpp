/*
 * Searches for kinds of card by the typed name and lists them once cardScrollViewShow() is called.
 * The mode decides what choosing a kind does.
 */
#include "Classes/view/market/MNameFindPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/util/Texts.h"
#include "Classes/view/market/MarketLook.h"

bool MNameFindPage::init(Mode mode) {
    m_mode = mode;
    load("mNameFindPage");
    if (mode == Mode::Deals) m_layout.setText("titleLabel", g_Text("MNameFindPage_titleLabel"));
    m_layout.editField("tfName");
    // Hidden at first, as there is nothing to list before a search.
    m_layout.setVisible("cardScrollView", false);
    m_layout.onTap("findBtn", this, &MNameFindPage::search);
    return initList(m_list, "cardScrollView") && m_layout.complete();
}

void MNameFindPage::search() {
    MarketLoading::getInstance()->setM_mNameFindPage(this);
    MarketLoading::getInstance()->loadCardListByName(m_layout.text("tfName"));
}

void MNameFindPage::cardScrollViewShow() {
    const MarketCardList& found = MarketLoading::getInstance()->nameCards();
    showResults("textArea", found.cards.empty());
    marketLook::showCardKinds(m_list, found, {this, &MNameFindPage::choose});
}

// A wanted kind opens its details at once. Otherwise the page of found deals is opened first, and
// then the deals for that kind are requested.
void MNameFindPage::choose(int cardId) {
    if (m_mode == Mode::Wanted) return lookAtCardKind(cardId, MarketDetailPage::Mode::WantedByName);
    openFoundDeals();
    MarketLoading::getInstance()->loadTradeListByCardId(cardId);
}
