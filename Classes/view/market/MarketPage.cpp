/*
 * Binds the buttons of marketPanel to pages opened through openPage, to the web help or to the way
 * home. init succeeds only if the layout reports itself complete.
 */
#include "Classes/view/market/MarketPage.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/market/MCardListPage.h"
#include "Classes/view/market/MFindDealPage.h"
#include "Classes/view/market/MyDealPage.h"
#include "Classes/view/web/cWebViewManager.h"

bool MarketPage::init() {
    m_layout = LayoutBinder(*this, "content/ui/marketPage.json", {.tag = kLayoutTag}).in("marketPanel");
    m_layout.onTap("homeBtn", this, &MarketPage::goHome);
    m_layout.onTap("proposedDeal", this,
                   [this] { openPage(MCardListPage::create(MCardListPage::Mode::Offer), MarketTag::OfferedCard); });
    m_layout.onTap("findDeal", this, [this] { openPage(MFindDealPage::create(), MarketTag::SearchMenu); });
    m_layout.onTap("myDeal", this, &MarketPage::openMyDeals);
    m_layout.onTap("helpBtn", [] { cWebViewManager::getInstance()->ShowHelpWeb(eHelpTopic::Market); });
    return m_layout.complete();
}

void MarketPage::openMyDeals() {
    MyDealPage* page = MyDealPage::create();
    openPage(page, MarketTag::MyDeals);
    // The page is made known to MarketLoading before the trade log is loaded, so that it is
    // already set when loading begins.
    MarketLoading::getInstance()->setM_myDealPage(page);
    MarketLoading::getInstance()->loadPlayerTradeLog();
}

void MarketPage::goHome() {
    engine::Node* market = parent();
    if (!market) return;
    // Read before the removal, which detaches the market from it; the guide is told about the hub
    // afterwards.
    engine::Node* hub = market->parent();
    market->removeFromParent();
    cNewbieGuideLogic::getInstance()->NoticeShowMainView(hub);
}
