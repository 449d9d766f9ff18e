/*
 * Shows what one of the player's own deals asks for, and lets the player cancel it. The deal is
 * looked up by id in the log of own deals during init; the id is kept for the cancel request. That
 * request is sent after the page has registered itself with MarketLoading, and popAPanelInit shows
 * the outcome.
 */
#include "Classes/view/market/MarketDealCdtPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/market/MarketAllDLogPage.h"
#include "Classes/view/market/MarketLook.h"
#include "common/text/StringFormat.h"

bool MarketDealCdtPage::init(int tradeId) {
    m_tradeId = tradeId;
    load("marketDealCdtPage");
    m_layout.onTap("checkBtn", this,
                   [this] { openPage(MarketAllDLogPage::request(MarketAllDLogPage::Type::Following)); });
    m_layout.onTap("cancelDealBtn", this, &MarketDealCdtPage::cancel);
    onTapAny({"closeBtnA", "confirmBtnA"}, {this, [this] { closeWith({MarketTag::MyDeals}); }});

    const PlayerTradeLog* deal = MarketLoading::getInstance()->myTradeLogs().findById(tradeId);
    // A deal that is not found counts like one that is no longer open: it cannot be cancelled, and
    // all its slots below are hidden.
    m_layout.setAvailable("cancelDealBtn", deal && deal->isOpen());
    const std::vector<WantedItem> items = deal ? deal->wantedItems() : std::vector<WantedItem>();
    for (int slot = 0; slot < kWantedSlots; ++slot) {
        // With two items, slots 0 and 1 are shown and the rest hidden. The signed std::ssize keeps
        // the comparison with the int slot free of sign conversion.
        const bool used = slot < std::ssize(items);
        m_layout.setVisible({"cellPanel_%d", slot}, used);
        if (used) showItem(slot, items[slot]);
    }
    return m_layout.complete();
}

void MarketDealCdtPage::showItem(int slot, const WantedItem& item) const {
    using namespace marketLook;
    // This widget only marks the place. The real picture is added as its sibling, so hiding the
    // marker does not hide the picture.
    engine::Widget* place = m_layout.setVisible({"img_1_%d", slot}, false);
    m_layout.setVisible({"img_2_%d", slot}, item.isCard());
    m_layout.setText({"label_name_%d", slot}, item.name);
    if (item.isCard()) {
        showOver(place, item.icon, eCardForm::Head);
        m_layout.setImage({"img_2_%d", slot}, g_GetQualityImage(item.quality));
    } else {
        if (engine::Widget* frame = m_layout.setImage({"touBg1_%d", slot}, kPropFrame)) frame->setScale(kSlotPropScale);
        showOver(place, item.icon, eCardForm::HalfTreasure, kSlotPropScale);
        m_layout.setText({"label_num_%d", slot}, nsCommon::StringFormat("X%d", item.count));
    }
}

void MarketDealCdtPage::cancel() {
    MarketLoading::getInstance()->setM_marketDealCdtPage(this);
    MarketLoading::getInstance()->loadCancelTrade(m_tradeId);
}
