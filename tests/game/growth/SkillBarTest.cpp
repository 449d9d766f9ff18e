#include "Classes/view/growth/cSkillPanelLevelUpAction.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LabelWidget.h"
#include "engine/widget/LoadingBar.h"
#include "tests/support/WidgetTest.h"

namespace {

using engine::LabelWidget;
using engine::LoadingBar;
using testing::ElementsAreArray;

/// What a skill's panel shows: its level, how full its bar is and the experience that the level still wants.
struct Shown {
    std::string level;
    int percent = 0;
    std::string remaining;

    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out) {
        *out << shown.level << " " << shown.percent << "% " << shown.remaining << " left";
    }
};

class SkillBar : public WidgetTest {
protected:
    SkillBar() {
        m_panel = engine::create<engine::Widget>();
        m_level = add<LabelWidget>(m_panel, "lalevel", {0, 0, 80, 20});
        m_bar = add<LoadingBar>(m_panel, "lbExp", {0, 20, 200, 20});
        m_remaining = add<LabelWidget>(m_panel, "remainexp", {0, 40, 80, 20});
        for (const char* sign : {"ivlevelup", "leveluparraw"}) add<engine::ImageView>(m_panel, sign, {100, 40, 20, 20});
    }

    Shown shown() const { return {m_level->text(), m_bar->percent(), m_remaining->text()}; }

    /// What the panel shows before the bar moves, on each frame where another level appears, and at the end.
    std::vector<Shown> play(const SkillGain& gain, int& ends) {
        const engine::Ref<cSkillPanelLevelUpAction> fill =
            cSkillPanelLevelUpAction::create(m_panel, gain, {this, [&ends] { ++ends; }});
        std::vector<Shown> seen{shown()};
        for (int frame = 0; frame < 1000 && !fill->isDone(); ++frame) {
            const std::string before = m_level->text();
            fill->update(0);
            if (m_level->text() != before) seen.push_back(shown());
        }
        EXPECT_TRUE(fill->isDone()) << gain.name;
        seen.push_back(shown());
        return seen;
    }

    engine::Ref<engine::Widget> m_panel;
    LabelWidget* m_level = nullptr;
    LoadingBar* m_bar = nullptr;
    LabelWidget* m_remaining = nullptr;
};

// The maxima hold the reply's steps from the old level on, then the skill's present MaxExp.
TEST_F(SkillBar, ShowsTheLevelTheBarAndWhatIsLeftFromTheStartThroughEachLevelToTheEnd) {
    const struct {
        SkillGain gain;
        std::vector<Shown> expected;
    } cases[] = {
        // From 40 of 100 at level 1: a new level starts with one point, shown against the step just completed.
        {{"two levels up", 1, 40, 3, 7, 9, {100, 150, 200}},
         {{"1/9", 40, "60"}, {"2/9", 1, "99"}, {"3/9", 0, "149"}, {"3/9", 3, "193"}}},
        // Before it moves the bar measures the present MaxExp, then the reply's step.
        {{"the level stays", 3, 40, 3, 70, 9, {180, 200}}, {{"3/9", 20, "160"}, {"3/9", 38, "110"}}},
        {{"up to the last level", 8, 10, 9, 0, 9, {50, 0}}, {{"8/9", 20, "40"}, {"9/9", 100, "0"}, {"9/9", 100, "0"}}},
        {{"already at the last level", 9, 30, 9, 30, 9, {0}}, {{"9/9", 100, "0"}, {"9/9", 100, "0"}}},
    };
    for (const auto& [gain, expected] : cases) {
        int ends = 0;
        EXPECT_THAT(play(gain, ends), ElementsAreArray(expected)) << gain.name;
        EXPECT_EQ(ends, 1) << gain.name;
    }
}

}  // namespace
