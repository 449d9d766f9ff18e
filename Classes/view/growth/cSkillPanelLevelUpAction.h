#pragma once

#include "Classes/logic/growth/GrowthRules.h"
#include "engine/action/Action.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Fills a skill's bar a little each frame, level after level, up to where a refining has brought the skill.
class cSkillPanelLevelUpAction : public engine::IntervalAction {
public:
    using OnEnd = engine::Callback<>;

    /// Shows the skill as it was at once. `onEnd` comes exactly once, however little sense the numbers make.
    static cSkillPanelLevelUpAction* create(engine::Widget* panel, const SkillGain& gain, const OnEnd& onEnd) {
        return engine::create<cSkillPanelLevelUpAction>(panel, gain, onEnd);
    }
    bool init(engine::Widget* panel, const SkillGain& gain, const OnEnd& onEnd);

    void update(float t) override;
    bool isDone() const override { return m_done; }

private:
    /// What fills the level that is shown; 0 when the reply does not say.
    int maximum() const;
    void levelUp(int completed);
    void FinishedCallBack();
    /// The level, and the bar against this maximum.
    void show(int bar);

    LayoutBinder m_panel;
    SkillGain m_gain;
    OnEnd m_onEnd;
    int m_level = 0;
    int m_exp = 0;
    bool m_done = false;
};
