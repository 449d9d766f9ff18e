/*
 * Teaches the hero skills from trained cards and checks which slots can be chosen, what is sent
 * and what it costs. A lesson runs from the teacher to a slot, the button and the dialog. The
 * second test takes the teacher out of the client's bag while the dialog is open.
 */
#include "Classes/view/growth/cAddSkill.h"
#include "tests/journeys/growth/GrowthJourney.h"
#include "tests/support/journey/Help.h"

namespace {

class SkillLearning : public GrowthJourney {
protected:
    void confirmLesson() {
        tap("tbSure");
        tap("Study_Button_B_TextButton");
    }

    static bool canTap(const char* name) { return screen::widget(name)->isTouchEnabled(); }
};

TEST_F(SkillLearning, FreeSlotsFillFirstAndThenASkillIsReplaced) {
    const int teachers[] = {giveTeacher(433), giveTeacher(601), giveTeacher(701)};
    const int sameSkill = giveTeacher(304);
    // One skill level below the default of giveTeacher(), so the list leaves this card out.
    const int untrained = giveTeacher(433, 19);
    const int goldBefore = veteran().gold;
    open("MenuBt_AddSkill");
    EXPECT_FALSE(sees(cell(untrained)));
    saveScreen("skills");

    tap(cell(teachers[0]));
    // The hero has one skill. Slot 0 is taken and slot 2 would leave a gap, so only slot 1 is
    // open, and the button waits for a slot to be chosen.
    EXPECT_FALSE(canTap("tbReplace0") || canTap("tbReplace2") || canTap("tbSure"));
    saveScreen("skills-slots");
    tap("tbReplace1");
    confirmLesson();
    // The fourth argument is the id of the skill to be replaced, 0 for a free slot.
    EXPECT_EQ(lastRequest("AddKillForPlayerCard").at(3), "0");
    EXPECT_EQ(textOf("SkillInfoPanel1/lbName"), "Thunderclap");

    tap(cell(sameSkill));
    EXPECT_FALSE(canTap("tbSure")) << "the slot of the last lesson is not chosen any more";
    tap("tbReplace2");
    dismissTip("tipAddSkillRepeat");
    // Puts the refused teacher back, so that the next one can be chosen.
    tap("AssistImg");

    tap(cell(teachers[1]));
    tap("tbReplace2");
    confirmLesson();

    // Read before the lesson, which puts a new skill in this place.
    const int firstSkill = veteran().hero().skills[0].id;
    tap(cell(teachers[2]));
    // All three slots are full now and each may be chosen. The last tap counts, so slot 0 is the
    // one replaced.
    tap("tbReplace2");
    tap("tbReplace2");
    tap("tbReplace0");
    saveScreen("skills-replace");
    tap("tbSure");
    saveScreen("skills-dialog");
    expectHelpFrom(*this, "Study_Intermediate_Help_Label");
    tap("Study_Button_B_TextButton");
    EXPECT_EQ(lastRequest("AddKillForPlayerCard").at(3), std::to_string(firstSkill));
    EXPECT_EQ(veteran().hero().skills[0].key, "inferno");
    EXPECT_EQ(textOf("SkillInfoPanel0/lbName"), "Inferno");
    // Three lessons at 100000 each. The refused repetition costs nothing.
    EXPECT_EQ(goldBefore - veteran().gold, 300'000);
    expectToAgreeWithServer();
}

TEST_F(SkillLearning, AnAssistThatHasLeftTheBagIsNotTaught) {
    const int teacher = giveTeacher(433);
    open("MenuBt_AddSkill");
    // Held by reference, so that a new screen cannot turn up at the same address.
    const engine::Ref<cAddSkill> shown = screen::find<cAddSkill>();
    switchTo("MenuBt_AddSkill");
    EXPECT_EQ(screen::find<cAddSkill>(), shown.get()) << "the screen's own entry leaves it as it is";
    tap(cell(teacher));
    tap("tbReplace1");
    tap("tbSure");
    // The dialog was opened with the card still there, so its button has to look for the card
    // again before it sends anything.
    g_GetCardBag()->DelCardByID(teacher);
    tap("Study_Button_B_TextButton");
    EXPECT_TRUE(server().requests("AddKillForPlayerCard").empty());

    // This time the missing card is noticed before the dialog opens.
    tap("tbSure");
    dismissTip("AssistCardSelectTip");
    EXPECT_FALSE(sees("Study_Button_B_TextButton"));
    EXPECT_TRUE(server().requests("AddKillForPlayerCard").empty());
}

}  // namespace
