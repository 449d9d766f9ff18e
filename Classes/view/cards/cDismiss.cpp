/*
 * Lets the player pick cards from a grid, collects them in a strip, and dismisses them for gold
 * after a confirmation. A choice lives in three places that must agree: m_chosen, the dimmed cell
 * in the grid and the item in the strip, all matched by player card id. OnSelect adds to all three
 * and unchoose clears all three; the strip's layout and the total are refreshed afterwards by
 * separate calls. Dismiss opens the dialog, SureDismiss sends the ids, and DismissRt applies the
 * reply to the choice, the grid, the bag and the gold.
 */
#include "Classes/view/cards/cDismiss.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/GoldAmount.h"
#include "Classes/view/cards/cCardShowConfig.h"
#include "Classes/view/cards/cSureDismiss.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace {

constexpr engine::Size kStripSlot{180, 194};

engine::Widget* makeStripItem(const stCard& card) {
    UIImageViewEx* item = g_CreateCardImage(card.icon, eCardForm::Card);
    const engine::Widget* quality = g_AddCardMark(*item, g_GetQualityImage(card.qualityId), {-72, -75}, {0, 0}, 0.5f);
    g_AddLevelBadge(*item, nsCommon::StringFormat("LV%d", card.level), {quality->size().width / 2 - 72, -73});
    // The card's star count is passed as the maximum too, so the strip shows no unfilled stars.
    g_AddStars(*item->renderer(), card.star, card.star, {-56, -86}, 32, 0.8f);
    item->setName("chosen" + std::to_string(card.playerCardId));
    // OnRemove and unchoose identify the item by this tag, which is the same id that the grid's
    // cells carry.
    item->setTag(card.playerCardId);
    item->setScale(0.8f);
    item->setTouchEnabled(true);
    return item;
}

}  // namespace

bool cDismiss::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("Dismiss_Page.json"));
    m_strip = m_layout.scrollPanel("AllDismiss");
    if (!m_strip) return false;
    LayoutBinder(*m_layout.root(), g_GetUIName("cCardBag.json"))
        .setImage("MoneyBG", g_GetUIName("ReFining/ValueMoney.png"));

    m_layout.onTap("SureButton", this, &cDismiss::Dismiss);
    m_layout.onTap("txbtSort", this, [this] { cCardShowConfig::showSortChoices({this, &cDismiss::Sort}); });
    engine::ScrollPanel* cards = m_layout.scrollPanel("ScrollView");
    m_grid.attach(cards, CardGrid::Style::Heads, {this, &cDismiss::OnSelect}, {this, &cDismiss::OnLongTouch});
    if (cards) cards->onScrollToBottom({this, &cDismiss::OnScrollToBottom});
    m_strip->onScrollToRight({this, &cDismiss::OnScrollToRight});
    m_grid.setSpareCell(true);
    SetAllMoney();
    // The label is filled once above; from here on it follows each change of currency.
    g_Listen(NotificationId::CurrencyChanged, {this, &cDismiss::SetAllMoney});
    UpdateDissmisValue();
    DisplayCards();
    g_ShowGuide(this, guide::kDismiss);
    return m_layout.complete();
}

void cDismiss::DisplayCards() {
    CardList cards = g_GetCardBag()->GetAllCard();
    // Heroes and cards in action cannot be dismissed, so they are never offered.
    std::erase_if(cards, [](const stCard* card) { return card->isHero || g_IsCardInAction(card->playerCardId); });
    m_grid.show(std::move(cards), m_sort.value());
    m_layout.setText("lbmfSort", m_sort.label());
}

void cDismiss::Sort(int index) {
    if (!m_sort.choose(index)) return;
    // Sorts the cards already in the grid again instead of reading the bag. A choice that the sort
    // state turns down changes nothing.
    m_grid.show(m_grid.shownCards(), m_sort.value());
    m_layout.setText("lbmfSort", m_sort.label());
}

bool cDismiss::bSelect(int playerCardId) const {
    return std::ranges::any_of(m_chosen, [=](const stCard* card) { return card->playerCardId == playerCardId; });
}

void cDismiss::OnSelect(engine::Widget* card) {
    g_PlaySoundPress(0);
    // Tested before the limit, so that a tap can still take a card back when the strip is full.
    if (bSelect(card->tag())) {
        OnRemove(card);
    } else if (m_chosen.size() >= kMostChosen) {
        cMessageBoxTip::show(g_Text("dissmissmax"));
    } else if (stCard* owned = g_GetCardBag()->GetCardByID(card->tag())) {
        m_chosen.emplace_back(owned);
        m_grid.setDimmed(card->tag(), true);
        engine::Widget* item = makeStripItem(*owned);
        item->onRelease({this, &cDismiss::OnRemove});
        m_strip->addChild(item);
        UpdateDismissPanel();
        UpdateDissmisValue();
    }
}

void cDismiss::OnRemove(engine::Widget* card) {
    unchoose(card->tag());
    UpdateDismissPanel();
    UpdateDissmisValue();
}

// Leaves the strip's layout and the total alone, so that DismissRt can call it for many cards and
// refresh once at the end. An id that is not chosen does no harm to the list or the strip.
void cDismiss::unchoose(int playerCardId) {
    std::erase_if(m_chosen, [=](const stCard* card) { return card->playerCardId == playerCardId; });
    m_grid.setDimmed(playerCardId, false);
    if (engine::Widget* item = m_strip->findByTag(playerCardId)) item->removeFromParent();
}

void cDismiss::OnScrollToBottom(engine::Widget* view) {
    CardGrid::keepShortListAtTop(view);
}

/// A strip of a few choices goes back to its start.
void cDismiss::OnScrollToRight(engine::Widget*) {
    if (m_chosen.size() <= kChoicesInSight) m_strip->scrollToTop();
}

void cDismiss::OnLongTouch(engine::Widget* card) {
    g_AddToRunningScene(CardDetailPage::create(card->tag(), eDetailedType::Confirm, /*byCardKind=*/false));
}

/// The newest choice stands at the left.
void cDismiss::UpdateDismissPanel() {
    // Walks from the right edge to the left, one slot per child, so the strip must hold as many
    // items as m_chosen. Three choices give a width of 540, with centres at 450, 270 and 90, the
    // last for the newest.
    float x = kStripSlot.width * static_cast<float>(m_chosen.size());
    m_strip->setInnerSize({x, kStripSlot.height});
    for (engine::Widget* item : m_strip->children()) {
        x -= kStripSlot.width;
        item->setPosition({x + kStripSlot.width / 2, 100});
    }
}

int64_t cDismiss::chosenValue() const {
    int64_t value = 0;
    for (const stCard* card : m_chosen) value += card->repair;
    return value;
}

void cDismiss::UpdateDissmisValue() {
    // Amounts above 99,999 are shortened: 123,456 is shown as 12 with the ten thousand mark
    // visible.
    g_ShowGoldAmount(m_layout, "Money", "costtenthousand", chosenValue());
    // The button follows the total and not the number of cards, so it is disabled while the sum is
    // zero.
    m_layout.setAvailable("SureButton", chosenValue() != 0);
}

void cDismiss::SetAllMoney() {
    g_ShowGoldAmount(m_layout, "AllMoney", "allmoneytenthousand", g_GoldInHand());
}

void cDismiss::Dismiss() {
    cSureDismiss* dialog = m_chosen.empty() ? nullptr : cSureDismiss::create({this, &cDismiss::SureDismiss});
    if (!dialog) return;
    const auto isPrecious = [](const stCard* card) { return g_IsPrecious(card->qualityId); };
    // Tells the dialog whether at least one chosen card has a precious quality, along with the
    // total.
    dialog->SetInfos(chosenValue(), std::ranges::any_of(m_chosen, isPrecious));
    g_AddToRunningScene(dialog);
}

void cDismiss::SureDismiss() {
    if (m_chosen.empty()) return;
    // The choice may change while the request is under way, so the reply goes by what was sent.
    GetPlayerCmd(eHttpServices::PlayerCard, "TerminationPlayerCard")
        ->AddParam(g_JoinCardIds(m_chosen))
        ->Submit("TerminationPlayerCard",
                 {this, [this, sent = m_chosen](const Reply& reply) { DismissRt(reply, sent); }});
}

void cDismiss::DismissRt(const Reply& reply, const CardList& dismissed) {
    if (!reply.okOrShowError()) return;
    for (const stCard* card : dismissed) {
        // Only the cards that were sent are cleared, so a card chosen while the request was under
        // way stays chosen. On a failed reply the method returns earlier and the whole choice is
        // kept.
        unchoose(card->playerCardId);
        m_grid.remove(card->playerCardId);
        g_GetCardBag()->DelCardByID(card->playerCardId);
    }
    // The reply's gold is an amount to add to what the player holds, not a new balance.
    addAmount(g_GetPlayerData()->gold, reply.msg()["gold"].integer());
    cRewardLogic::GetInstance()->UpdateRewardData(reply.msg());

    UpdateDismissPanel();
    UpdateDissmisValue();
    // Must follow the deletions above, since it fills the grid again from the bag.
    DisplayCards();
    // Sent after the gold has been changed, because SetAllMoney listens for it and reads the new
    // amount.
    g_Notify(NotificationId::CurrencyChanged);
}
