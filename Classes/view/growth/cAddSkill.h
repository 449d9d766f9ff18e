#pragma once

#include "Classes/view/growth/CardSlot.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"

/// Skill learning: the hero, who is the main card, takes over the one skill of a fully trained assist.
class cAddSkill : public cAdvancedLayerCustom {
public:
    static cAddSkill* create() { return engine::create<cAddSkill>(); }
    cAddSkill() : cAdvancedLayerCustom(Screen::AddSkill, CardSortChoice("AddSillSort")) {}
    bool init();

private:
    CardList listCards() const override;
    void DoSelectCard(stCard& card) override;
    void DoSure() override;
    void DoShowAddSkill() override {}

    void AddOrReplaceSkill(engine::Widget* slotButton);
    void OnRemoveCard();
    void showChoice();
    void FlushAddSkillPanel();
    void UpdateNewSkill();
    void ShowSkillsPanel();
    /// The skills panel's own count of the gold in hand, which follows it like the bag's.
    void showGold();

    void SureStudy();
    void StudySkillRt(Json msg);

    /// Whether the hero has this slot, or it is the first free one, and the assist a skill to give. Needs the hero.
    bool canTakeSkill(std::optional<int> slot) const;
    /// Null for a free slot.
    const stCardSkill* heroSkill(int slot) const;
    /// The assist's skill as the hero would have it; nothing without an assist.
    std::optional<stCardSkill> newSkill() const;

    engine::Ref<CardSlot> m_assistSlot;
    LayoutBinder m_skillsPanel;
    engine::Point m_newSkillHome;
    /// Which of the hero's skill slots is to take the new skill.
    std::optional<int> m_slot;
};
