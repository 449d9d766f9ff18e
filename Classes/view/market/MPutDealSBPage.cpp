/*
 * Offers three ways to pick a wanted card: from a card list, by rarity or by name. Each page opens
 * under the tag by which MarketDetailPage closes it once a card is confirmed.
 */
#include "Classes/view/market/MPutDealSBPage.h"

#include "Classes/view/market/MCardListPage.h"
#include "Classes/view/market/MNameFindPage.h"
#include "Classes/view/market/MRarityFindPage.h"

bool MPutDealSBPage::init() {
    load("mPutDealSBPage");
    bindMenu({
        [this] { openPage(MCardListPage::create(MCardListPage::Mode::Wanted), MarketTag::WantedFromOwn); },
        [this] { openPage(MRarityFindPage::create(), MarketTag::WantedByRarity); },
        [this] { openPage(MNameFindPage::create(MNameFindPage::Mode::Wanted), MarketTag::WantedByName); },
    });
    return m_layout.complete();
}
