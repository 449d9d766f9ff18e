/*
 * Puts together an offer: one of the player's cards against a few wanted cards or props. The
 * wanted items live in MarketLoading, not here, so the pages that choose them and this one share
 * the same slots, and uiInit() redraws from there. Sending goes through a confirmation panel, and
 * popBPanelInit() replaces that panel with the one for success.
 */
#include "Classes/view/market/MPutDealCdtPage.h"

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/market/MPutDealSAPage.h"
#include "Classes/view/market/MarketAllDLogPage.h"
#include "Classes/view/market/MarketLook.h"
#include "Classes/view/web/cWebViewManager.h"

using namespace marketLook;

bool MPutDealCdtPage::init(int offeredPlayerCardId) {
    const stCard* card = g_GetCardBag()->GetCardByID(offeredPlayerCardId);
    // An unknown card stops here, before the wanted items are cleared.
    if (!card) return false;
    m_offeredPlayerCardId = offeredPlayerCardId;
    // Each new offer starts with empty slots; this has to come before uiInit(), which reads them.
    MarketLoading::getInstance()->resetWanted();

    load("mPutDealCdtPage");
    // The placeholder is hidden, yet it still serves to place the card's picture.
    showOver(m_layout.setVisible("img1_T", false), card->icon, eCardForm::Head);
    m_layout.setImage("img2_T", g_GetQualityImage(card->qualityId));
    m_layout.setText("mainCardName", card->cardName);
    m_layout.setNumber("mainCardLevel", card->level);

    for (int i = 0; i < kWantedSlots; ++i)
        m_layout.onTap(
            {"cellPanel_%d", i}, this, [this, i] { chooseFor(i); }, i);
    // The kind is copied into the handler, which thus does not depend on the card pointer later.
    // It is set before the records page is requested, since request() is given only the type.
    m_layout.onTap("checkBtn", this, [this, kind = static_cast<int>(card->cardId)] {
        MarketLoading::getInstance()->setRecordsCardId(kind);
        openPage(MarketAllDLogPage::request(MarketAllDLogPage::Type::Offering));
    });
    m_layout.onTap("confirmDealBtn", this, &MPutDealCdtPage::popAPanelInit);
    onTapAny({"closeBtnA", "cancelBtnA"}, {this, [this] { showPanel("popAPanel", false); }});
    m_layout.onTap("aboutBtnA", [] { cWebViewManager::getInstance()->ShowHelpWeb(eHelpTopic::Market); });
    m_layout.onTap("confirmBtnA", this, &MPutDealCdtPage::send);
    onTapAny({"closeBtnB", "confirmBtnB"}, {this, [this] { closeWith({MarketTag::OfferedCard}); }});
    uiInit();
    return m_layout.complete();
}

void MPutDealCdtPage::uiInit() {
    const auto& wanted = MarketLoading::getInstance()->wanted();
    for (int slot = 0; slot < kWantedSlots; ++slot) showSlot(slot, wanted[slot]);
    const auto isFilled = [](const WantedItem& item) { return item.kind != WantedItem::Kind::Empty; };
    // One filled slot is enough to make an offer; the others may stay empty.
    m_layout.setAvailable("confirmDealBtn", std::ranges::any_of(wanted, isFilled));
}

// Sets the visibility of the count and quality for every kind, so that a slot changed from a prop
// to a card, or emptied, keeps no leftovers of these.
void MPutDealCdtPage::showSlot(int slot, const WantedItem& item) const {
    m_layout.setVisible({"img_1_%d", slot}, false);
    m_layout.setVisible({"img_2_%d", slot}, item.isCard());
    m_layout.setVisible({"label_num_%d", slot}, item.isProp());
    m_layout.setText({"label_name_%d", slot}, item.name);
    switch (item.kind) {
        // Replaces the item's name, written just above, with the text for an empty slot.
        case WantedItem::Kind::Empty: m_layout.setText({"label_name_%d", slot}, g_Text("MPutDealCdtPage_type0")); break;
        case WantedItem::Kind::Card:
            showInFrame(m_layout, {"touBg1_%d", slot}, kHeadFrame, item.icon, eCardForm::Head);
            m_layout.setImage({"img_2_%d", slot}, g_GetQualityImage(item.quality));
            break;
        case WantedItem::Kind::Prop:
            showInFrame(m_layout, {"touBg1_%d", slot}, kSmallPropFrame, item.icon, eCardForm::SmallTreasure);
            m_layout.setText({"label_num_%d", slot}, nsCommon::StringFormat("X%d", item.count));
            break;
    }
}

void MPutDealCdtPage::chooseFor(int slot) {
    // The slot is noted in MarketLoading because the page opened next is created without being
    // told which one it fills.
    MarketLoading::getInstance()->selectWantedSlot(slot);
    openPage(MPutDealSAPage::create(), MarketTag::WantedKind);
}

// Reads the wanted items from MarketLoading at this moment, as two separate texts for cards and
// props. The page registers itself before the request is sent.
void MPutDealCdtPage::send() {
    MarketLoading* market = MarketLoading::getInstance();
    market->setM_mPutDealCdtPage(this);
    market->loadTrade(m_offeredPlayerCardId, market->wantedCardsText(), market->wantedPropsText());
}

void MPutDealCdtPage::popBPanelInit() {
    showPanel("popAPanel", false);
    showPanel("popBPanel", true);
}
