/*
 * Puts the first market page on the screen and then shows its guide; without that page, creation
 * fails.
 */
#include "Classes/view/market/MarketLayer.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/view/market/MarketPage.h"

bool MarketLayer::init() {
    MarketPage* page = MarketPage::create();
    if (!page) return false;
    addChild(page);
    g_ShowGuide(this, guide::kMarket);
    return true;
}
