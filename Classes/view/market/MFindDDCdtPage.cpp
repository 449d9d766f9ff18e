/*
 * Shows the items that the selected deal wants, with what the player holds of them, and takes the
 * player through confirming and accepting it. uiInit() copies the wanted items into m_items and
 * checks them against the player's belongings; accept() later works from that same copy. The first
 * panel asks for confirmation, the second reports success, and finish() closes the pages that led
 * here.
 */
#include "Classes/view/market/MFindDDCdtPage.h"

#include "Classes/util/Texts.h"
#include "Classes/view/market/MarketAllDLogPage.h"
#include "Classes/view/market/MarketLook.h"

using namespace marketLook;
using nsCommon::StringFormat;

bool MFindDDCdtPage::init(Origin origin) {
    m_origin = origin;
    load("mFindDDCdtPage");
    m_layout.onTap("checkBtn", this,
                   [this] { openPage(MarketAllDLogPage::request(MarketAllDLogPage::Type::Accepting)); });
    m_layout.onTap("confirmDealBtn", this, [this] { showPanel("popAPanel", true); });
    onTapAny({"closeBtnA", "cancelBtnA"}, {this, [this] { showPanel("popAPanel", false); }});
    m_layout.onTap("confirmBtnA", this, &MFindDDCdtPage::accept);
    onTapAny({"closeBtnB", "confirmBtnB"}, {this, &MFindDDCdtPage::finish});
    uiInit();
    return m_layout.complete();
}

void MFindDDCdtPage::uiInit() {
    MarketLoading* market = MarketLoading::getInstance();
    // Stays off if the deal is no longer among those found, because the method then returns early.
    m_layout.setAvailable("confirmDealBtn", false);
    const PlayerTradeLog* deal = market->foundDeals().findById(market->selectedTradeId());
    m_items = deal ? deal->wantedItems() : std::vector<WantedItem>{};
    const std::vector<MarketLoading::Cover> covers = market->pickItemsToGive(m_items);
    for (int slot = 0; slot < kWantedSlots; ++slot) {
        m_layout.setVisible({"img_1_%d", slot}, false);
        m_layout.setVisible({"img_2_%d", slot}, false);
    }
    if (!deal) return;

    // A deal of two items fills slots 0 and 1 and hides the cells of the rest. Items and covers
    // are read by the same index, so they must match in order and number.
    for (int slot = 0; slot < kWantedSlots; ++slot) {
        const bool used = slot < std::ssize(m_items);
        m_layout.setVisible({"cellPanel_%d", slot}, used);
        if (used) showItem(slot, m_items[slot], covers[slot]);
    }
    // One item that falls short is enough to keep the button off.
    m_layout.setAvailable("confirmDealBtn", std::ranges::all_of(covers, &MarketLoading::Cover::enough));
}

void MFindDDCdtPage::showItem(int slot, const WantedItem& item, const MarketLoading::Cover& cover) const {
    m_layout.setText({"label_name_%d", slot}, item.name);
    if (item.isCard()) {
        showInFrame(m_layout, {"touBg1_%d", slot}, kHeadFrame, item.icon, eCardForm::Head);
    } else {
        showInFrame(m_layout, {"touBg1_%d", slot}, kPropFrame, item.icon, eCardForm::Treasure, kSlotPropScale);
        m_layout.setText({"label_num_%d", slot}, StringFormat("X%d", item.count));
        m_layout.setText({"label_num2_%d", slot}, StringFormat("%d->%d", cover.held, cover.left));
    }
    // A prop shows its count, and "held->left" only if there is enough: held 8 and left 3 reads
    // "8->3". A card shows the third label only when it is lacking, and there the warning replaces
    // the text.
    m_layout.setVisible({"label_num_%d", slot}, item.isProp());
    m_layout.setVisible({"label_num2_%d", slot}, item.isProp() && cover.enough);
    m_layout.setVisible({"label_3_%d", slot}, item.isProp() || !cover.enough);
    if (!cover.enough) m_layout.setText({"label_3_%d", slot}, g_Text("MFindDDCdtPage_label_3_0"), kWarning);
}

// The order matters: the items are picked again before givenCardsText() is read for the request,
// and the page registers itself before the request goes out.
void MFindDDCdtPage::accept() {
    MarketLoading* market = MarketLoading::getInstance();
    // A late search reply may have tallied the props of its own deals since this one was shown.
    market->pickItemsToGive(m_items);
    market->setM_mFindDDCdtPage(this);
    market->loadAgreeTrade(market->selectedTradeId(), market->givenCardsText());
}

void MFindDDCdtPage::popBPanelInit() {
    showPanel("popAPanel", false);
    showPanel("popBPanel", true);
}

// Both ways of dismissing the success panel end here. The tags differ because the two origins were
// reached through different pages.
void MFindDDCdtPage::finish() {
    if (m_origin == Origin::FoundDeals) {
        closeWith({MarketTag::SearchMenu, MarketTag::SearchByOwnCard, MarketTag::FoundDeals});
    } else {
        closeWith({MarketTag::SearchMenu, MarketTag::SearchByRarity});
    }
}
