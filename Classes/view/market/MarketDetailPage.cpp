/*
 * Shows one card, and on confirmation takes the step that the mode stands for. Offers and deals
 * continue on a new page, while the three wanted modes put the card into a slot kept by
 * MarketLoading, redraw the summary and close the pages used for picking. Either way this page
 * removes itself at the end.
 */
#include "Classes/view/market/MarketDetailPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetails.h"
#include "Classes/view/market/MFindDDCdtPage.h"
#include "Classes/view/market/MPutDealCdtPage.h"
#include "Classes/view/market/MarketDealCdtPage.h"

bool MarketDetailPage::init(stCard* card, int tradeId, Mode mode) {
    if (!card) return false;
    m_card = card;
    m_tradeId = tradeId;
    m_mode = mode;

    // The layout comes from the shared card details and not from load, so the panels that are not
    // needed are put away by hand here. The details also get showButtons, with which they can hide
    // or show this page's buttons.
    m_layout = g_LoadCardDetails(*this, kLayoutTag);
    g_ShowCardDetails(m_layout, *card, {this, &MarketDetailPage::showButtons});
    showButtons(true);
    showPanel("btn2Panel", false);
    showPanel("btn3Panel", false);

    const LayoutBinder buttons = m_layout.in("btnPanel");
    if (mode == Mode::Offer) buttons.setText("label_tip", g_Text("MarketDetailPage_labelTip"));
    // The tip has three cases: Offer sets its own text, the wanted modes hide it, and the
    // remaining modes leave it as the layout has it.
    const bool picksWanted = mode == Mode::WantedFromOwn || mode == Mode::WantedByRarity || mode == Mode::WantedByName;
    if (picksWanted) buttons.setVisible("label_tip", false);
    buttons.onTap("cancelBtn", this, [this] { removeFromParent(); });
    buttons.onTap("confirmBtn", this, &MarketDetailPage::confirm);
    return m_layout.complete();
}

void MarketDetailPage::confirm() {
    using Origin = MFindDDCdtPage::Origin;
    switch (m_mode) {
        case Mode::OwnDeal: continueWith(MarketDealCdtPage::create(m_tradeId)); break;
        case Mode::Offer: continueWith(MPutDealCdtPage::create(m_card->playerCardId), MarketTag::Summary); break;
        case Mode::WantedFromOwn: fillWantedSlot(MarketTag::WantedFromOwn); break;
        case Mode::WantedByRarity: fillWantedSlot(MarketTag::WantedByRarity); break;
        case Mode::WantedByName: fillWantedSlot(MarketTag::WantedByName); break;
        case Mode::FoundDeal: continueWith(MFindDDCdtPage::create(Origin::FoundDeals)); break;
        case Mode::FoundByRarity: continueWith(MFindDDCdtPage::create(Origin::RaritySearch)); break;
    }
    // Has to come last, because opening, finding and closing pages all go through this page's
    // parent.
    removeFromParent();
}

void MarketDetailPage::continueWith(MarketBasePage* page, MarketTag tag) {
    // The next page is already built when it is passed in, so its init has run before this id is
    // set.
    MarketLoading::getInstance()->setRecordsCardId(static_cast<int>(m_card->cardId));
    openPage(page, tag);
}

void MarketDetailPage::fillWantedSlot(MarketTag picker) {
    MarketLoading::getInstance()->fillWantedSlot({.kind = WantedItem::Kind::Card,
                                                  .id = static_cast<int>(m_card->cardId),
                                                  .icon = m_card->icon,
                                                  .quality = m_card->qualityId,
                                                  .name = m_card->cardName});
    if (auto* summary = dynamic_cast<MPutDealCdtPage*>(findPage(MarketTag::Summary))) summary->uiInit();
    // For WantedByRarity this closes the kind menu, the source menu and the rarity search, which
    // leaves the summary open.
    closePages({MarketTag::WantedKind, MarketTag::WantedCardSource, picker});
}
