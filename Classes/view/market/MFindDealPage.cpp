/*
 * Fills the menu with four searches, each opening a page under a tag. The first and last share the
 * own-card page and its tag, and differ only in whether the deals offer or want the card.
 */
#include "Classes/view/market/MFindDealPage.h"

#include "Classes/view/market/MCardListPage.h"
#include "Classes/view/market/MFindDRariPage.h"
#include "Classes/view/market/MNameFindPage.h"

bool MFindDealPage::init() {
    using Own = MCardListPage::Mode;
    load("mFindDealPage");
    bindMenu({
        [this] { openPage(MCardListPage::create(Own::DealsOffering), MarketTag::SearchByOwnCard); },
        [this] { openPage(MFindDRariPage::create(), MarketTag::SearchByRarity); },
        [this] { openPage(MNameFindPage::create(MNameFindPage::Mode::Deals), MarketTag::SearchByName); },
        [this] { openPage(MCardListPage::create(Own::DealsWanting), MarketTag::SearchByOwnCard); },
    });
    return m_layout.complete();
}
