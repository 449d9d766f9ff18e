/*
 * Checks that what the client holds after growing cards in each way is what a new login loads from
 * the server. The first visit refines, fuses, strengthens, teaches, summons and dismisses, then
 * stores a text of the player's belongings in the user defaults. The second login builds the text
 * again and compares the two, so a difference shows up as a readable line.
 */
#include <map>
#include <sstream>

#include "engine/io/UserDefaults.h"
#include "tests/journeys/growth/GrowthJourney.h"

namespace {

/// Everything of the player's that growing cards can change, as the client has it.
std::string describeBelongings() {
    const stPlayerData& player = *g_GetPlayerData();
    std::ostringstream text;
    text << player.gold << " gold, " << player.money << " gems\n";
    // Sorted by card id, so a bag that comes in another order after the login gives the same text.
    std::map<int, std::string> cards;
    for (const stCard* card : g_GetCardBag()->GetAllCard()) {
        std::ostringstream line;
        line << card->icon << ", " << card->star << " stars, level " << card->level << "/" << card->maxLevel
             << ", stones " << card->strengthenNum;
        for (const stCardSkill& skill : card->skills) line << ", skill at " << skill.level;
        cards[card->playerCardId] = line.str();
    }
    for (const auto& [id, line] : cards) text << "card " << id << ": " << line << "\n";
    // Props that the player lacks are written too, with their count of 0. Ids above 30 are not
    // covered.
    for (int prop = 1; prop <= 30; ++prop) text << "prop " << prop << ": " << g_GetBackpack()->countOf(prop) << "\n";
    return text.str();
}

class GrowingAndReturning : public GrowthJourney {
protected:
    void confirm(const char* button, const char* dialogButton) {
        tap(button);
        tap(dialogButton);
    }

    void growInEveryWay() {
        // The cards are given before open() logs in. The wolf goes through refining, fusion and
        // strengthening, while the mushroom, the fox and the teacher are used up on the way.
        const int wolf = give(kWolf);
        const int fox = give(kFox);
        const int mushroom = give(kMushroom);
        const int teacher = giveTeacher(433);
        open();
        tap(cell(wolf));
        tap(cell(mushroom));
        confirm("SureButton", "btSure");
        tap("confirmBtn");

        switchTo("MenuBt_Compose");
        tap(cell(wolf));
        tap(cell(fox));
        confirm("SureButton", "tbSure");
        tap("confirmBtn");

        switchTo("MenuBt_Intensify");
        tap(cell(wolf));
        tap("ivStoneBg1");
        confirm("Sure", "tbSure");
        tap("confirmBtn");

        switchTo("MenuBt_AddSkill");
        // This screen has no main card to choose: the lesson goes to the hero, and the first tap
        // picks the teacher.
        tap(cell(teacher));
        tap("tbReplace1");
        confirm("tbSure", "Study_Button_B_TextButton");
        tap("BackBt");
    }

    // The card to dismiss must still be in the bag, so it must not be one that the growing has
    // used up.
    void summonAndDismiss(int dismissed) {
        tap("askgodBtn");
        tap("cellPanel_1");
        tap("signBtn2");
        takeCards();

        tap("roleBtn");
        tap("Dismiss");
        tap(cell(dismissed));
        confirm("SureButton", "tbSure");
    }
};

TEST_F(GrowingAndReturning, ANewLoginFindsWhatTheScreensLeft) {
    constexpr char kKey[] = "belongings";
    earlierVisit([&] {
        const int boar = give(kBoar);
        growInEveryWay();
        summonAndDismiss(boar);
        // A refused step would change neither side and the texts would still agree. This shows
        // that each request was sent and that its first one succeeded.
        for (const char* method : {"RefineryPlayerCard", "fitPlayerCard", "StrengtheningPlayerCard",
                                   "AddKillForPlayerCard", "PleaseGod", "TerminationPlayerCard"})
            EXPECT_EQ(server().requests(method).at(0).error, "") << method;
        engine::UserDefaults::instance().setText(kKey, describeBelongings());
    });

    logIn();
    EXPECT_EQ(describeBelongings(), engine::UserDefaults::instance().text(kKey));
}

}  // namespace
