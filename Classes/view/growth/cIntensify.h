#pragma once

#include "Classes/view/growth/SlotRing.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"

/// Strengthening: stones from the backpack raise the stats of a card. It costs no gold.
class cIntensify : public cAdvancedLayerCustom {
public:
    static cIntensify* create() { return engine::create<cIntensify>(); }
    cIntensify() : cAdvancedLayerCustom(Screen::Intensify, CardSortChoice("Intensifysort")) {}
    bool init();

private:
    CardList listCards() const override;
    void DoSelectCard(stCard& card) override;
    void DoSure() override;
    void DoShowIntensify() override {}

    void UpdateCardBag();
    void InitStonePanel();
    void OnRemoveCard();
    void OnSelectStone(engine::Widget* button);
    void OnRemoveStone(int slot);
    /// Takes the stone off a slot; the later ones move one slot back, so that the filled slots stay in a row.
    void UpdateStonesPanel(int emptied);
    /// The first empty slot of the ring, or -1 when all hold a stone.
    int GetFreePos() const;
    void showChoice();
    void UpdateStoneNumber();

    void SureIntensify();
    void OnIntensifyRt(Json msg);
    void EffectStoneNext();
    /// Plays the vanishing of the next stone on the ring; false when none is left.
    bool vanishNextStone();

    /// For each stat, the stones that are on the ring.
    StatValues chosenCounts() const;
    /// For each stat, the stones that the main card has had. Nothing when its record does not say.
    std::optional<StatValues> usedCounts() const;

    engine::Ref<CardSlot> m_mainSlot;
    SlotRing m_ring;
    LayoutBinder m_stonePanel;
    /// The ids of the stones on the ring, in the order of choice.
    std::vector<int> m_stones;

    /// While the stones of a strengthening vanish: what they have added, and the slots that are done.
    StatValues m_gains{};
    int m_vanished = 0;
};
