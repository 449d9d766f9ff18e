/*
 * Animates one skill panel from its old level and experience to the new ones. Each update either
 * adds a portion of experience, completes a level or ends the action, so it advances by frames and
 * not by elapsed time. The end writes the exact result and calls back once.
 */
#include "Classes/view/growth/cSkillPanelLevelUpAction.h"
#include "Classes/util/Percent.h"

#include <algorithm>

#include "common/text/StringFormat.h"
#include "engine/action/Actions.h"

namespace {
// The division rounds down and a step is at least 1: from empty, a maximum of 500 takes 50 frames,
// but 99 takes 99.
constexpr int kFramesPerBar = 50;
}

bool cSkillPanelLevelUpAction::init(engine::Widget* panel, const SkillGain& gain, const OnEnd& onEnd) {
    m_panel = LayoutBinder(panel);
    m_gain = gain;
    m_onEnd = onEnd;
    m_level = gain.startLevel;
    m_exp = std::max(gain.startExp, 0);
    // Before it moves the bar measures the skill's present MaxExp when the level stays, else the first step's.
    const bool levelStays = gain.level == gain.startLevel;
    const int first = gain.maxima.empty() ? 0 : levelStays ? gain.maxima.back() : gain.maxima.front();
    show(gain.startLevel >= gain.maxLevel ? 0 : first);
    return true;
}

void cSkillPanelLevelUpAction::update(float) {
    if (m_done) return;
    const int full = maximum();
    const bool isLastLevel = m_level >= m_gain.level;
    const int goal = isLastLevel ? std::min(m_gain.exp, full) : full;
    // This check must come first: past it goal - m_exp is at least 1, which the clamp below needs
    // for valid bounds. At 495 of 500 the step of 10 is cut to 5.
    if (full <= 0 || m_exp > full || (isLastLevel && m_exp >= goal)) return FinishedCallBack();

    if (m_exp == full) return levelUp(full);
    m_exp += std::clamp(full / kFramesPerBar, 1, goal - m_exp);
    show(full);
}

int cSkillPanelLevelUpAction::maximum() const {
    // From start level 3, level 5 reads maxima[2].
    const int step = m_level - m_gain.startLevel;
    return m_level < m_gain.maxLevel && step >= 0 && step < std::ssize(m_gain.maxima) ? m_gain.maxima[step] : 0;
}

void cSkillPanelLevelUpAction::levelUp(int completed) {
    using namespace engine::actions;
    ++m_level;
    // The new level starts with one point, shown for this frame against the step just completed; the last level
    // shows a full bar.
    m_exp = 1;
    show(m_level >= m_gain.maxLevel ? 1 : completed);
    for (const char* name : {"ivlevelup", "leveluparraw"}) {
        if (engine::Widget* sign = m_panel.widget(name))
            sign->runAction(sequence({fadeIn(0.1f), delay(0.3f), fadeOut(0.1f)}));
    }
}

void cSkillPanelLevelUpAction::FinishedCallBack() {
    m_done = true;
    // Setting the final values also corrects the one point levelUp gives when the new level really
    // starts at 0.
    m_level = m_gain.level;
    m_exp = m_gain.exp;
    show(maximum());
    m_onEnd();
}

void cSkillPanelLevelUpAction::show(int bar) {
    const int64_t full = std::max(bar, 0);
    const int64_t filled = std::clamp<int64_t>(m_exp, 0, full);
    m_panel.setText("lalevel", nsCommon::StringFormat("%d/%d", m_level, m_gain.maxLevel));
    m_panel.setPercent("lbExp", g_PercentOf(filled, full));
    m_panel.setNumber("remainexp", full - filled);
}
