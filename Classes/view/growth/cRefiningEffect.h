#pragma once

#include "Classes/logic/growth/GrowthRules.h"
#include "Classes/view/growth/SlotRing.h"
#include "engine/action/Action.h"

/// Covers the refining screen while the assists vanish into the main card and its skill bars fill.
class cRefiningEffect : public engine::WidgetLayer {
public:
    using OnEnd = engine::Callback<>;

    /// `onEnd` comes just before the layer removes itself.
    static cRefiningEffect* create(const stCard& main, const CardList& assists, const std::vector<SkillGain>& gains,
                                   const OnEnd& onEnd) {
        return engine::create<cRefiningEffect>(main, assists, gains, onEnd);
    }
    bool init(const stCard& main, const CardList& assists, const std::vector<SkillGain>& gains, const OnEnd& onEnd);

    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    struct SkillBar {
        engine::Ref<engine::Widget> panel;
        engine::Ref<engine::Action> fill;
    };

    bool showCards(const stCard& main, const CardList& assists);
    void showSkill(int index, const SkillGain& gain);
    /// Which ring slot shows the assist of this place in the choice.
    int slotOf(int assistIndex) const;

    void SkillExpEffect();
    /// The next assist vanishes, or, after the last, the main card takes them in.
    void AssistEffectNext();
    void consume(int assistIndex);
    void RefiningRtEffect(int assistIndex);
    void CallBackLevelup();
    void closeWhenDone();
    void Close();

    LayoutBinder m_layout;
    engine::Ref<CardSlot> m_mainSlot;
    SlotRing m_ring;
    std::vector<SkillBar> m_bars;
    /// The assist that vanished last.
    int m_cursor = -1;
    int m_assistsLeft = 0;
    int m_skillsLeft = 0;
    OnEnd m_onEnd;
};
