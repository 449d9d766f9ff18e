/*
 * Lets the player choose a main card and a ring of assists, sends the choice to the server and
 * applies the reply. The choice lives in m_main and m_assists, and the methods here that change it
 * end in showChoice, which draws slot, ring, grid and totals from these two. DoSure opens a dialog
 * whose callback sends the request; OnRefiningRt applies the answer and starts the effect;
 * EffectFinished then uses up the assists and prepares the next choice.
 */
#include "Classes/view/growth/cRefiningLayer.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"
#include "Classes/view/growth/GrowthDialogs.h"
#include "Classes/view/growth/RefiningStage.h"
#include "Classes/view/growth/cRefiningEffect.h"
#include "engine/input/Touch.h"

namespace {

/// A finger that moves in here, not on its edges, spins the ring.
constexpr engine::Rect kSpinArea{80, 500, 220, 200};
// Each move event advances the ring by this much time, however far the finger went.
constexpr float kSecondsPerMove = 0.2f;

bool isInside(const engine::Rect& area, engine::Point point) {
    return point.x > area.minX() && point.x < area.maxX() && point.y > area.minY() && point.y < area.maxY();
}

}  // namespace

engine::Node* CreateRefining() {
    return cRefiningLayer::create();
}

bool cRefiningLayer::init() {
    if (!setUp(refiningStage::kFile)) return false;
    SetTitle(g_Text("refining"));
    const LayoutBinder roles = m_panel.in("RefiningRoles");
    m_mainSlot = CardSlot::addTo(roles.widget("MainCardPanel"), "CardImg", refiningStage::kMainCard,
                                 {this, &cRefiningLayer::OnRemovMainCard});
    m_ring.attach(roles, refiningStage::kRing, {this, &cRefiningLayer::OnRemoveCard});
    m_ring.start();

    DisplayCardsOnSort();
    MarkDeloyment();
    showChoice("SelectMainCardTip");
    g_ShowGuide(this, guide::kRefine);
    g_ShowGuide(this, guide::kToFusion, 2);
    return m_panel.complete();
}

void cRefiningLayer::onTouchMoved(engine::Touch* touch) {
    if (isInside(kSpinArea, toNodeSpace(touch->location()))) {
        OnMoveRing(kSecondsPerMove);
    } else {
        cAdvancedLayerCustom::onTouchMoved(touch);
    }
}

CardList cRefiningLayer::listCards() const {
    return g_GetCardBag()->GetAllCard();
}

bool cRefiningLayer::bEnableCard(const stCard& card) const {
    if (!m_main) return hasUnfinishedSkill(card);
    // The main card itself stays enabled so that a second tap can give it up.
    return &card == m_main || !card.isHero;
}

void cRefiningLayer::OnSort(int index) {
    cAdvancedLayerCustom::OnSort(index);
    // A new order must not reopen the cells of cards in action, so the ban is applied again after
    // the base class has sorted.
    UpdateDeloymentDisable();
}

void cRefiningLayer::UpdateDeloymentDisable() {
    if (!m_main) return;
    for (const stCard* card : m_grid.cards()) {
        if (card != m_main && g_IsCardInAction(card->playerCardId)) m_grid.setUsable(card->playerCardId, false);
    }
}

void cRefiningLayer::UpdateDeloymentEnable() {
    for (const stCard* card : m_grid.cards()) {
        // bEnableCard reads m_main, so a caller that drops the main card must clear it before this
        // runs.
        if (card != m_main && g_IsCardInAction(card->playerCardId) && bEnableCard(*card))
            m_grid.setUsable(card->playerCardId, true);
    }
}

void cRefiningLayer::DoSelectCard(stCard& card) {
    if (&card == m_main) return OnRemovMainCard();
    // This also matters without a main card: the assists outlast its removal, and a tap on one of
    // them takes it back instead of making it the main card.
    if (const int removedAt = RemoveSelectByID(card.playerCardId); removedAt >= 0) return UpdateRing(removedAt);
    if (m_main && GetFreePos() < 0) return showTip("RefiningMaxTip");
    if (m_main) {
        m_assists.emplace_back(&card);
        m_freeMark = SlotRing::FreeMark::Bottom;
    } else {
        m_main = &card;
    }
    showChoice("SelectAssistCardTip");
}

void cRefiningLayer::OnRemovMainCard() {
    // m_assists is left alone, so the main card can be swapped while the chosen assists stay on
    // the ring.
    m_main.reset();
    UpdateDeloymentEnable();
    showChoice("SelectMainCardTip");
}

void cRefiningLayer::OnRemoveCard(int assistIndex) {
    // With three assists the valid indices are 0 to 2; a tap that reports 3 or more has no card to
    // take back.
    if (assistIndex >= std::ssize(m_assists)) return;
    UpdateRing(RemoveSelectByID(m_assists[assistIndex]->playerCardId));
}

int cRefiningLayer::GetFreePos() const {
    return std::ssize(m_assists) < m_ring.size() ? static_cast<int>(m_assists.size()) : -1;
}

int cRefiningLayer::RemoveSelectByID(int playerCardId) {
    const auto found =
        std::ranges::find(m_assists, playerCardId, [](const engine::Ref<stCard>& card) { return card->playerCardId; });
    if (found == m_assists.end()) return -1;
    // The place is worked out before the erase, which invalidates the iterator.
    const auto index = static_cast<int>(found - m_assists.begin());
    m_assists.erase(found);
    return index;
}

void cRefiningLayer::UpdateRing(int removedAt) {
    if (removedAt < 0) return;
    // The ring is drawn from the assists that are left, which closes the gap.
    m_freeMark = SlotRing::FreeMark::Picture;
    // The card's cell takes touches again only if the card could be chosen now: with no main card, one whose skills
    // are all full would otherwise become a main card that refining cannot raise.
    showChoice("SelectAssistCardTip");
}

void cRefiningLayer::showChoice(const char* hint) {
    m_mainSlot->showCard(m_main);
    FlickerEffect(m_panel.in("MainCardPanel").widget("Bottom"), !m_main);
    m_ring.showCards(m_assists, m_freeMark);
    if (hint) m_panel.setText("RfSelectTip", g_Text(hint));
    UpdateCardsAble();
    // bEnableCard does not look at whether a card is in action, so this ban has to come after the
    // general update.
    UpdateDeloymentDisable();

    int experience = 0;
    int cost = 0;
    for (const stCard* assist : m_assists) {
        addAmount(experience, refiningExperience(*assist));
        addAmount(cost, refiningCost(*assist));
    }
    m_panel.setNumber("SkillExp", experience);
    // DoSure reads this sum back through GetMoney for its dialog.
    SetMoney(cost);
}

void cRefiningLayer::DoSure() {
    if (!checkChoice()) return;
    if (auto* dialog = cSureRefining::create({this, &cRefiningLayer::SureRefining})) {
        dialog->SetInfos(g_GetPlayerData()->gold, GetMoney(), m_assists);
        addChild(dialog);
    }
}

void cRefiningLayer::SureRefining() {
    submit(GetPlayerCmd(eHttpServices::PlayerCard, "RefineryPlayerCard")
               ->AddParam(m_main->playerCardId)
               ->AddParam(g_JoinCardIds(m_assists)),
           "RefineryCard", {this, &cRefiningLayer::OnRefiningRt});
}

void cRefiningLayer::OnRefiningRt(Json msg) {
    const auto gains = applyRefining(*m_main, msg);
    const auto onEnd = [this] {
        showDetails();
        EffectFinished();
    };
    auto* effect = gains ? cRefiningEffect::create(*m_main, m_assists, *gains, {this, onEnd}) : nullptr;
    if (effect) addChild(effect);
    // m_assists must still hold the refined cards here, so the direct call of EffectFinished,
    // which consumes them, comes after this.
    m_ring.hideFree(static_cast<int>(m_assists.size()));
    if (!effect) EffectFinished();
}

void cRefiningLayer::EffectFinished() {
    consumeAssists();
    m_freeMark = SlotRing::FreeMark::Bottom;
    // The main card stays chosen while one of its skills can still grow; otherwise the slot is
    // emptied, since bEnableCard would not accept the card as a new main card either.
    const bool mainDone = !hasUnfinishedSkill(*m_main);
    if (mainDone) m_main.reset();
    // The grid is filled before showChoice runs, because that decides which of its cells can be
    // used.
    DisplayCardsOnSort();
    showChoice(mainDone ? "SelectMainCardTip" : nullptr);
}
