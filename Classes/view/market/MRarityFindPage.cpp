/*
 * Searches cards by quality and stars through MarketLoading and lists what was found. The page
 * registers itself before the request goes out, and cardScrollViewShow later draws the stored
 * result.
 */
#include "Classes/view/market/MRarityFindPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/market/MarketLook.h"

void MRarityFindPage::search(int quality, int star) {
    MarketLoading::getInstance()->setM_mRarityFindPage(this);
    MarketLoading::getInstance()->loadCardListByStarQ(quality, star);
}

void MRarityFindPage::cardScrollViewShow() {
    const MarketCardList& found = MarketLoading::getInstance()->starQualityCards();
    showResults("labelInit", found.cards.empty());
    marketLook::showCardKinds(m_list, found, {this, &MRarityFindPage::want});
}
