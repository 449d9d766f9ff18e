#pragma once

#include "Classes/view/growth/SlotRing.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"

/// Refining: a main card absorbs up to eight assists, and its skills gain experience.
class cRefiningLayer : public cAdvancedLayerCustom {
public:
    static cRefiningLayer* create() { return engine::create<cRefiningLayer>(); }
    cRefiningLayer() : cAdvancedLayerCustom(Screen::Refining, CardSortChoice("refiningsort")) {}
    bool init();

    void onTouchMoved(engine::Touch* touch) override;

private:
    CardList listCards() const override;
    bool bEnableCard(const stCard& card) const override;
    void DoSelectCard(stCard& card) override;
    void DoSure() override;
    void OnSort(int index) override;
    void DoShowFining() override {}

    void OnMoveRing(float seconds) { m_ring.advance(seconds); }
    void OnRemovMainCard();
    void OnRemoveCard(int assistIndex);
    /// The number of assists while another may join, else -1.
    int GetFreePos() const;
    /// Forgets an assist, keeping the order of the others; its former place, or -1.
    int RemoveSelectByID(int playerCardId);
    /// After the assist at `removedAt` was taken back: the later ones move one slot back, and the emptied picture
    /// flickers. Nothing for -1.
    void UpdateRing(int removedAt);
    /// With a main card, the cards in action cannot be assists.
    void UpdateDeloymentDisable();
    /// The cards in action that could be chosen now take touches again.
    void UpdateDeloymentEnable();
    /// Draws the choice; a hint, when given, replaces the one shown.
    void showChoice(const char* hint = nullptr);

    void SureRefining();
    void OnRefiningRt(Json msg);
    void EffectFinished();

    engine::Ref<CardSlot> m_mainSlot;
    SlotRing m_ring;
    /// After an assist is taken back its emptied picture flickers; otherwise the free slot's "Bottom" does.
    SlotRing::FreeMark m_freeMark = SlotRing::FreeMark::Bottom;
};
