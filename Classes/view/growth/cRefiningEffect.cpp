/*
 * Runs two animations side by side over the refining screen: the assists vanish from the ring one
 * after another while the main card's skill bars fill. Each has its own countdown, m_assistsLeft
 * and m_skillsLeft, which init sets and which the callback of a finished assist or bar lowers.
 * Once both stand at zero the layer waits a second, reports the end and removes itself. The
 * failing exits of init all come before the first effect or timer, so a layer that could not be
 * built reports no end.
 */
#include "Classes/view/growth/cRefiningEffect.h"

#include "Classes/util/Effects.h"
#include "Classes/util/Paths.h"
#include "Classes/view/growth/RefiningStage.h"
#include "Classes/view/growth/cSkillPanelLevelUpAction.h"

namespace {

constexpr engine::Point kStagePosition{0, 452};
constexpr int kSkillPanels = 3;
constexpr float kSecondsBeforeSkills = 0.1f;
constexpr float kSecondsBetweenAssists = 0.14f;
constexpr float kSecondsBeforeClose = 1;

}  // namespace

bool cRefiningEffect::init(const stCard& main, const CardList& assists, const std::vector<SkillGain>& gains,
                           const OnEnd& onEnd) {
    m_onEnd = onEnd;
    m_layout = LayoutBinder(*this, g_GetUIName("refiningEffect.json"));
    if (assists.empty() || !m_layout.complete() || !showCards(main, assists)) return false;

    m_skillsLeft = std::min<int>(kSkillPanels, std::ssize(gains));
    for (int i = 0; i < m_skillsLeft; ++i) showSkill(i, gains[i]);
    // showSkill adds no bar when its panel is missing; m_skillsLeft would then stay above zero and
    // the layer would not close.
    if (!m_layout.complete()) return false;

    m_assistsLeft = std::min<int>(m_ring.size(), std::ssize(assists));
    consume(0);
    scheduleOnce({this, &cRefiningEffect::SkillExpEffect}, kSecondsBeforeSkills);
    if (m_assistsLeft < 2) {
        g_PlayEffectAtRunNode("lianhuatunshi", m_mainSlot->renderer());
    } else {
        // With three assists, consume(0) has taken the first, two ticks take the others, and the
        // third tick finds none, plays the main card's effect and stops the timer.
        schedule({this, &cRefiningEffect::AssistEffectNext}, kSecondsBetweenAssists);
    }
    return true;
}

bool cRefiningEffect::showCards(const stCard& main, const CardList& assists) {
    const LayoutBinder stage(*m_layout.root(), g_GetUIName(refiningStage::kFile));
    if (!stage.complete()) return false;
    stage.root()->setPosition(kStagePosition);
    for (const char* name : {"RfSelectTip", "Label", "SkillExp", "SkillExpBg", "SkillAddimg"})
        stage.optional().setVisible(name, false);

    m_mainSlot = CardSlot::addTo(stage.widget("MainCardPanel"), "CardImg", refiningStage::kEffectMainCard);
    m_mainSlot->showCard(&main);
    m_ring.attach(stage, refiningStage::kRing);
    for (int i = 0; i < m_ring.size(); ++i) {
        m_ring.panel(i)->setVisible(false);
        LayoutBinder(m_ring.panel(i)).setVisible("Bottom", false);
    }
    // Here the assists stand still at the layout's places, side by side round the ring, the first at its start;
    // those lower on the screen stand in front.
    for (int assist = 0; assist < std::min<int>(m_ring.size(), std::ssize(assists)); ++assist) {
        const int slot = slotOf(assist);
        if (slot < 0) return false;
        engine::Widget* panel = m_ring.panel(slot);
        m_ring.picture(slot)->showCard(assists[assist]);
        // A panel at y 300 gets order 7, one at y 100 gets 17 and one at y 0 gets 22.
        panel->setZOrder(static_cast<int>((100 - panel->position().y) * 0.05f + 17));
        panel->setVisible(true);
    }
    return stage.complete();
}

int cRefiningEffect::slotOf(int assistIndex) const {
    return m_ring.indexOf(GetRefiningChildName(assistIndex));
}

void cRefiningEffect::showSkill(int index, const SkillGain& gain) {
    const WidgetName name("SkillLevelup%d", index + 1);
    engine::Widget* panel = m_layout.setVisible(name, true);
    if (!panel) return;
    m_layout.in(name).setText("SkillName", gain.name);
    // The fill starts only later, in SkillExpEffect, so the bar holds a reference to it until
    // then.
    m_bars.push_back({panel, cSkillPanelLevelUpAction::create(panel, gain, {this, &cRefiningEffect::CallBackLevelup})});
}

void cRefiningEffect::SkillExpEffect() {
    for (const SkillBar& bar : m_bars) bar.panel->runAction(bar.fill);
}

void cRefiningEffect::AssistEffectNext() {
    const int index = ++m_cursor;
    const int slot = slotOf(index);
    // showCards hid the panels without an assist, so a visible one still has a card to consume.
    if (slot >= 0 && m_ring.panel(slot)->isVisible()) return consume(index);
    g_PlayEffectAtRunNode("lianhuatunshi", m_mainSlot->renderer());
    unschedule({this, &cRefiningEffect::AssistEffectNext});
}

void cRefiningEffect::consume(int assistIndex) {
    m_cursor = assistIndex;
    engine::Node* picture = m_ring.picture(slotOf(assistIndex))->renderer();
    g_PlayEffectAtRunNode("lianhuaxiaoshi", picture);
    // The index is captured by value because m_cursor may have moved on by the time this effect
    // ends.
    g_PlayEffectAtRunNode("xiaoshi", picture, {this, [=, this] { RefiningRtEffect(assistIndex); }});
}

void cRefiningEffect::RefiningRtEffect(int assistIndex) {
    m_ring.panel(slotOf(assistIndex))->setVisible(false);
    if (--m_assistsLeft == 0) g_PlayEffectAtRunNode("lianhuatunshi", m_mainSlot->renderer());
    closeWhenDone();
}

void cRefiningEffect::CallBackLevelup() {
    --m_skillsLeft;
    closeWhenDone();
}

void cRefiningEffect::closeWhenDone() {
    // Each assist and each bar reports once, so only the last report finds both counts at zero and
    // Close is scheduled a single time.
    if (m_assistsLeft == 0 && m_skillsLeft == 0) scheduleOnce({this, &cRefiningEffect::Close}, kSecondsBeforeClose);
}

void cRefiningEffect::Close() {
    m_onEnd();
    removeFromParent();
}
