/*
 * Sends the search and, when cardScrollViewShow() is called, lists the deals that MarketLoading
 * then holds.
 */
#include "Classes/view/market/MFindDRariPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/market/MarketLook.h"

void MFindDRariPage::search(int quality, int star) {
    MarketLoading::getInstance()->setM_mFindDRariPage(this);
    // Takes the star first and the quality second, the reverse of this method's parameters.
    MarketLoading::getInstance()->loadTradeListByStarQualityId(star, quality);
}

void MFindDRariPage::cardScrollViewShow() {
    const PlayerTradeLogList& found = MarketLoading::getInstance()->foundDeals();
    showResults("labelInit", found.deals.empty());
    marketLook::showFoundDeals(m_list, found, marketLook::PropBacking::PropFrame, {this, &MFindDRariPage::open});
}
