#pragma once

#include "Classes/view/growth/CardSlot.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"

/// Fusion: a main card absorbs another of its series, gains a star and inherits some of the other's stats.
class cCompose : public cAdvancedLayerCustom {
public:
    static cCompose* create() { return engine::create<cCompose>(); }
    cCompose() : cAdvancedLayerCustom(Screen::Compose, CardSortChoice("composesort")) {}
    bool init();

private:
    CardList listCards() const override;
    void DisplayCards(const CardList& cards) override;
    void DoSelectCard(stCard& card) override;
    void DoSure() override;
    void DoShowCompose() override {}

    /// Where a listed card's cell is drawn, in this screen's space; empty while it is out of the grid's sight.
    engine::Rect placeOf(const stCard& card) const;
    /// Points a step of the lesson at a card that leads to a fusion that the server takes: first a main card with a
    /// partner that may be used up, then such a partner. False, and the step had better wait, when none is in sight.
    bool aimLesson(unsigned step) const;
    /// Lists the cards that fit the present choice, and shows the choice.
    void LoadComposeCard();
    void showChoice();
    void UpdateMainCard();
    void OnRemoveCard();
    void OnRemoveAssist();

    void SureCompose();
    void OnComposeRt(Json msg);
    /// Loads the effect's panel the first time that it is wanted; false when it cannot be.
    bool makeEffectPanel();
    void DisplayeEffect();
    void inherit5();
    void inherit10();
    void Changeinherit10();
    void switchCardBag();
    /// The main card's details with its gains, then the grid again; nothing once the card has left the bag.
    void showResult();
    /// The main card stays chosen while it is listed and can gain another star.
    void resumeChoosing();

    engine::Ref<CardSlot> m_mainSlot;
    engine::Ref<CardSlot> m_assistSlot;
    engine::Ref<engine::Widget> m_emptyWarning;
    LayoutBinder m_effect;
    FusionResult m_result;
};
