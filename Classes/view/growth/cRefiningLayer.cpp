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

/// A finger that moves in here spins the ring.
constexpr engine::Rect kSpinArea{80, 500, 220, 200};
constexpr float kSecondsPerMove = 0.2f;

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
    showChoice();
    g_ShowGuide(this, guide::kRefine);
    g_ShowGuide(this, guide::kToFusion, 2);
    return m_panel.complete();
}

void cRefiningLayer::onTouchMoved(engine::Touch* touch) {
    if (kSpinArea.contains(toNodeSpace(touch->location()))) {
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
    return &card == m_main || (!card.isHero && !g_IsCardInAction(card.playerCardId));
}

void cRefiningLayer::DoSelectCard(stCard& card) {
    if (&card == m_main) return OnRemovMainCard();
    if (isAssist(card)) {
        std::erase(m_assists, &card);
    } else if (!m_main) {
        m_main = &card;
    } else if (std::ssize(m_assists) < m_ring.size()) {
        m_assists.emplace_back(&card);
    } else {
        showTip("RefiningMaxTip");
    }
    showChoice();
}

void cRefiningLayer::OnRemovMainCard() {
    m_main.reset();
    showChoice();
}

void cRefiningLayer::OnRemoveCard(int assistIndex) {
    m_assists.erase(m_assists.begin() + assistIndex);
    showChoice();
}

void cRefiningLayer::showChoice() {
    m_mainSlot->showCard(m_main);
    FlickerEffect(m_panel.in("MainCardPanel").widget("Bottom"), !m_main);
    m_ring.showCards(m_assists);
    m_panel.setText("RfSelectTip", g_Text(m_main ? "SelectAssistCardTip" : "SelectMainCardTip"));
    UpdateCardsAble();

    int experience = 0;
    int cost = 0;
    for (const stCard* assist : m_assists) {
        addAmount(experience, refiningExperience(*assist));
        addAmount(cost, refiningCost(*assist));
    }
    m_panel.setNumber("SkillExp", experience);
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
    if (auto* effect = gains ? cRefiningEffect::create(*m_main, m_assists, *gains, {this, onEnd}) : nullptr) {
        addChild(effect);
    } else {
        EffectFinished();
    }
}

void cRefiningLayer::EffectFinished() {
    consumeAssists();
    if (!hasUnfinishedSkill(*m_main)) m_main.reset();
    DisplayCardsOnSort();
    showChoice();
}
