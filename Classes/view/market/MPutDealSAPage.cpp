/*
 * Offers two ways to fill a wanted slot: the first cell leads to the sources of cards, the second
 * to the props.
 */
#include "Classes/view/market/MPutDealSAPage.h"

#include "Classes/view/market/MPutDealPropPage.h"
#include "Classes/view/market/MPutDealSBPage.h"

bool MPutDealSAPage::init() {
    load("mPutDealSAPage");
    bindMenu({
        [this] { openPage(MPutDealSBPage::create(), MarketTag::WantedCardSource); },
        [this] { openPage(MPutDealPropPage::create(), MarketTag::WantedProp); },
    });
    return m_layout.complete();
}
