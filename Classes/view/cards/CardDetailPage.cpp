/*
 * Shows one card on a page that can open before the card's details are there. Both `init`
 * overloads load the layout first. A card that is already full is then drawn at once; for any
 * other a request goes out, and its reply handler stores the card and draws it through `uiInit`.
 * Until then the layout stands unfilled.
 */
#include "Classes/view/cards/CardDetailPage.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/cards/CardDetails.h"
#include "common/text/StringFormat.h"

using nsCommon::StringFormat;

CardDetailPage* CardDetailPage::create(stCard* card, eDetailedType type) {
    return engine::create<CardDetailPage>(card, type);
}

CardDetailPage* CardDetailPage::create(int id, eDetailedType type, bool byCardKind) {
    return byCardKind ? engine::create<CardDetailPage>(id, type) : create(g_GetCardBag()->GetCardByID(id), type);
}

bool CardDetailPage::init(stCard* card, eDetailedType type) {
    if (!card || !load(type)) return false;
    m_card = card;
    // Both paths return true, so a page waiting for its reply counts as created. A failed reply
    // leaves it open and unfilled.
    if (card->detail == CardDetail::Full) {
        uiInit();
    } else {
        GetCmd(eHttpServices::PlayerCard, "getMyCardInfo")
            ->AddParam(card->playerCardId)
            ->Submit("getMyCardInfo", {this, &CardDetailPage::onOwnedCardInfo});
    }
    return true;
}

bool CardDetailPage::init(int cardKind, eDetailedType type) {
    if (!load(type)) return false;
    GetCmd(eHttpServices::Card, "getCardInfoByCache")
        ->AddParam(cardKind)
        ->Submit("TAG_getCardInfoByCache", {this, &CardDetailPage::onCardKindInfo});
    return true;
}

bool CardDetailPage::load(eDetailedType type) {
    m_type = type;
    m_layout = g_LoadCardDetails(*this, kLayoutTag);
    m_layout.in("btn2Panel").onTap("confirmBtn", this, &CardDetailPage::confirm);
    return m_layout.complete();
}

void CardDetailPage::onOwnedCardInfo(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // The bag is asked again because it may have changed while the request ran. If the card is
    // gone, a fresh `stCard` takes the reply, so the page can still show it.
    stCard* own = g_GetCardBag()->GetCardByID(m_card->playerCardId);
    m_card = own ? engine::Ref(own) : engine::make<stCard>();
    m_card->LoadData(reply.msg());
    uiInit();
}

void CardDetailPage::onCardKindInfo(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    m_card = engine::make<stCard>(reply.msg());
    uiInit();
}

void CardDetailPage::uiInit() {
    g_ShowCardDetails(m_layout, *m_card, {this, &CardDetailPage::showButtons});
    m_layout.setVisible("btnPanel", false);
    showButtons(true);
}

// `NoButtons` matches neither panel, so such a page stays without buttons whatever `shown` says.
void CardDetailPage::showButtons(bool shown) {
    m_layout.setVisible("btn2Panel", shown && m_type == eDetailedType::Confirm);
    m_layout.setVisible("btn3Panel", shown && m_type == eDetailedType::RemoveOrReplace);
}

void CardDetailPage::showIncrease(const char* label, int change) {
    // `%d` brings its own minus sign: -3 gives "(-3)", 4 gives "(+4)" and 0 gives "(+0)".
    m_layout.setText(label, StringFormat(change < 0 ? "(%d)" : "(+%d)", change));
    m_layout.setVisible(label, true);
}

bool CardDetailPage::addSureEvent(const engine::Callback<engine::Node*>& onSure) {
    m_onSure = onSure;
    return true;
}

void CardDetailPage::confirm() {
    // The callback gets the page itself, so it has to run before the page is taken off its parent.
    m_onSure(this);
    removeFromParent();
}

bool CardDetailPage::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}
