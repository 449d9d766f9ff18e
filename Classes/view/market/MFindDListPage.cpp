/*
 * Shows the deals that MarketLoading holds. init() only binds the list; uiInit() fills it and has
 * to be called once the deals are there.
 */
#include "Classes/view/market/MFindDListPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/market/MarketLook.h"

bool MFindDListPage::init() {
    load("mFindDListPage");
    return initList(m_list, "dealListScrollView") && m_layout.complete();
}

void MFindDListPage::uiInit() {
    const PlayerTradeLogList& found = MarketLoading::getInstance()->foundDeals();
    showEmptyTip(found.deals.empty());
    marketLook::showFoundDeals(m_list, found, marketLook::PropBacking::SmallHeadFrame, {this, &MFindDListPage::open});
}
