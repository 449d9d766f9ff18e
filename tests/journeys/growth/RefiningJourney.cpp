/*
 * Drives the refining screen, where assists on a ring train the skill of a main card, and the
 * effect that shows the gain. Most tests arrange cards or gold in the sandbox, open the screen,
 * choose the main card first and then the assists, and compare what is shown with the server. Two
 * tests create the effect directly, to give it numbers and assists of their own. The last test
 * walks through the menu that joins the growth screens.
 */
#include "Classes/view/growth/RefiningStage.h"
#include "Classes/view/growth/cRefiningEffect.h"
#include "Classes/view/growth/cRefiningLayer.h"
#include "engine/io/UserDefaults.h"
#include "tests/journeys/growth/GrowthJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

using Refining = GrowthJourney;
using sandbox::Card;

TEST_F(Refining, EightAssistsTrainASkillForThePriceThatWasShown) {
    const int main = give(kBear);
    std::vector<int> assists;
    // Nine cards for a ring of eight, so the tap on the ninth brings the tip that the ring is
    // full. The level comes from the number of cards given so far: the first gets 3 * 0 + 1 = 1,
    // the last 3 * 8 + 1 = 25.
    for (const int kind : {kBoar, 301, 302, kMushroom, kBear, 401, 402, 501, 502})
        assists.push_back(give(kind, [&](Card& card) { card.level = 3 * std::ssize(assists) + 1; }));
    open();
    saveScreen("refining");
    EXPECT_FALSE(screen::widget("SureButton")->isTouchEnabled());

    tap(cell(main));
    // Once a main card is chosen the hero's cell is blocked, as the hero cannot be used up as an
    // assist.
    EXPECT_FALSE(screen::widget(cell(veteran().hero().id))->isTouchEnabled());
    for (const int id : assists) tap(cell(id));
    dismissTip("RefiningMaxTip");
    saveScreen("refining-ring");
    // The height is read before the drag, to be compared with the height after it.
    const float slotHeight = screen::widget("AssistPanel1")->position().y;
    drag(ContentPoint{100, 600}, ContentPoint{280, 600});
    EXPECT_GT(screen::widget("AssistPanel1")->position().y, slotHeight + 15) << "a drag spins the ring";
    // Read from the screen before the request, so the gold that the server takes is held against
    // the price that the player saw.
    const int cost = std::stoi(textOf("Money"));
    const int goldBefore = veteran().gold;

    tap("SureButton");
    EXPECT_EQ(textOf("Tip"), g_Text("PreciousTip")) << "only the fifth is precious";
    saveScreen("refining-dialog");
    tap("btSure");
    wait(0.95f);
    saveScreen("refining-effect");
    waitForWidget("confirmBtn");
    saveScreen("refining-result");
    tap("confirmBtn");

    EXPECT_EQ(goldBefore - veteran().gold, cost);
    EXPECT_GT(veteran().card(main).skills[0].level, 1);
    EXPECT_EQ(g_GetCardBag()->GetCardByID(main)->skills[0].level, veteran().card(main).skills[0].level);
    EXPECT_FALSE(sees(cell(assists[0])));
    // The main card can still learn more, so it stays chosen after the result.
    EXPECT_EQ(screen::widget("MainCardPanel/CardImg")->tag(), main);
    expectToAgreeWithServer();
    tap("BackBt");
    EXPECT_FALSE(screen::find<cRefiningLayer>());
}

TEST_F(Refining, AnAssistTakenBackClosesTheGapAndAFinishedCardIsReleased) {
    // One level short of 20, so a single mushroom finishes the skill and the card is released at
    // the end.
    const int main = give(kBear, [](Card& card) { card.skills[0].level = 19; });
    const int assists[] = {give(kMushroom), give(kMushroom), give(kBoar)};
    open();
    tap(cell(main));
    for (const int id : assists) tap(cell(id));
    // Taking the second card back moves the third from slot 3 to slot 2. Slot 3 is then the free
    // one, and slot 4 is not shown.
    tap("AssistPanel2/CardImg");
    EXPECT_EQ(screen::widget("AssistPanel2/CardImg")->tag(), assists[2]);
    EXPECT_FALSE(sees("AssistPanel4"));
    EXPECT_TRUE(IsFlickering(screen::widget("AssistPanel3/CardImg"))) << "the emptied picture marks the free slot";
    // Lets the main card go while the assists stay on the ring. The next tap empties slot 2 again,
    // which must work without a main card.
    tap("MainCardPanel/CardImg");
    tap("AssistPanel2/CardImg");
    EXPECT_EQ(textOf("RfSelectTip"), g_Text("SelectAssistCardTip")) << "even with no main card";
    tap(cell(main));
    tap(cell(assists[1]));
    EXPECT_FALSE(IsFlickering(screen::widget("AssistPanel2/CardImg"))) << "a card back in the slot is steady";
    // A second tap on the cell takes the card off again, so the numbers below are those of the one
    // mushroom left in slot 1.
    tap(cell(assists[1]));
    EXPECT_EQ(textOf("SkillExp"), "1200");
    EXPECT_EQ(textOf("Money"), "2096");

    tap("SureButton");
    tap("btSure");
    // The skill is at its end, so the card is no longer chosen and its cell stays blocked.
    waitForText("20/20");
    tap("confirmBtn");
    EXPECT_EQ(textOf("RfSelectTip"), g_Text("SelectMainCardTip"));
    EXPECT_FALSE(screen::widget(cell(main))->isTouchEnabled());
}

TEST_F(Refining, TooLittleGoldAndARefusalLeaveTheChoiceAsItWas) {
    const int main = give(kBear);
    const int assist = give(kMushroom);
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 100'000; });
    open();
    EXPECT_EQ(textOf("AllMoney"), "100000");
    tap(cell(main));
    tap(cell(assist));
    // Only the server's gold changes. The client still believes in 100000 and sends the request,
    // so it is the server that refuses and its error that is shown.
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 0; });
    tap("SureButton");
    tap("btSure");
    waitForText(server().requests("RefineryPlayerCard").back().error);

    // Now the client's own gold is too low, one less than the 2096 that a single mushroom cost in
    // the test before. The screen stops the player by itself with a tip.
    g_GetPlayerData()->gold = 2095;
    tap("SureButton");
    dismissTip("NotEnoughMoneyTip");
    EXPECT_TRUE(sees(cell(assist) + "/FrameImg"));
}

TEST_F(Refining, TheGoldShownFollowsAPresentThatArrivesWhileTheScreenIsOpen) {
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 1000; });
    open();
    EXPECT_EQ(textOf("AllMoney"), "1000");

    receiveGoldPresent(500);
    EXPECT_EQ(textOf("AllMoney"), "1500");
    saveScreen("refining-after-present");
}

TEST_F(Refining, TheEffectEndsOnceWhateverTheNumbers) {
    logIn();
    // Numbers that do not fit together. The first case, for instance, climbs from level 1 to 5 but
    // has the bar's maximum for one level only.
    const SkillGain cases[] = {
        {"too few maxima", 1, 0, 5, 10, 20, {100}},
        {"a maximum of 0", 1, 0, 2, 10, 20, {0, 100}},
        {"more than the maximum", 1, 500, 2, 10, 20, {100, 100}},
        {"a goal beyond the bar", 2, 0, 2, 900, 20, {100}},
        {"a level that falls", 5, 0, 2, 10, 20, {100}},
    };
    for (const SkillGain& gain : cases) {
        int ends = 0;
        show(cRefiningEffect::create(*g_GetHeroCard(), {g_GetHeroCard()}, {gain}, [&] { ++ends; }));
        waitForText(std::to_string(gain.level) + "/20");
        // Long enough for a second call of the end to be counted, should there be one.
        wait(3);
        EXPECT_EQ(ends, 1) << gain.name;
    }
}

TEST_F(Refining, TheEffectSetsTheAssistsSideBySideRoundTheRing) {
    // Slot n starts at the n-th of the steps 0, 4, 2, 6, 1, 5, 7, 3 of 45 degrees.
    const std::pair<int, std::string> names[] = {
        {0, "AssistPanel1"},
        {1, "AssistPanel5"},
        {2, "AssistPanel3"},
        {3, "AssistPanel8"},
        {4, "AssistPanel2"},
        {5, "AssistPanel6"},
        {6, "AssistPanel4"},
        {7, "AssistPanel7"},
        {-1, ""},
        {8, ""},
    };
    // Index 3 has to stand at 3 * 45 = 135 degrees. Step 3 is the eighth in the list above, so the
    // name is AssistPanel8. An index outside 0 to 7 gives an empty name.
    for (const auto& [index, name] : names) EXPECT_EQ(GetRefiningChildName(index), name) << index;

    const int boar = give(kBoar);
    logIn();
    stCard* hero = g_GetHeroCard();
    // Two assists take the indexes 0 and 1, which are AssistPanel1 and AssistPanel5. AssistPanel2
    // belongs to index 4 and stays hidden.
    show(cRefiningEffect::create(*hero, {hero, g_GetCardBag()->GetCardByID(boar)}, {}, [] {}));
    EXPECT_EQ(screen::widget("AssistPanel1/CardImg")->tag(), hero->playerCardId);
    EXPECT_EQ(screen::widget("AssistPanel5/CardImg")->tag(), boar);
    EXPECT_FALSE(sees("AssistPanel2"));
    const engine::Point place = screen::widget("AssistPanel5")->position();
    saveScreen("refining-effect-start");
    wait(0.5f);
    EXPECT_EQ(screen::widget("AssistPanel5")->position(), place) << "the effect's slots stand still";
}

TEST_F(Refining, TheMenuLeadsRoundTheScreensWhichEachKeepASortChoice) {
    // Leaves the veteran without a card at the level needed for teaching, so the skill screen
    // answers with a tip and does not open.
    server().arrange("veteran", [](sandbox::Player& player) { player.hero().level = 98; });
    logIn();
    // A stored order that does not exist, so the screen has to fall back to the first one.
    engine::UserDefaults::instance().setInteger("refiningsort", 7);
    tap("sacrificeBtn");
    EXPECT_EQ(textOf("lbmfSort"), g_Text("cardsort0"));
    tap("txbtSort");
    tap("choice4");

    switchTo("MenuBt_AddSkill");
    dismissTip("messagebox_AddSkill_MaxLevel");
    saveScreen("growth-menu");
    // Tapped without opening the menu first, because the refused entry has left it open.
    tap("MenuBt_Intensify");
    EXPECT_FALSE(screen::find<cRefiningLayer>());
    EXPECT_EQ(textOf("lbmfSort"), g_Text("cardsort0"));
    switchTo("MenuBt_Fining");
    // The fifth choice, counted from 0, is back under its own text, although the strengthening
    // screen in between showed the first order.
    EXPECT_EQ(textOf("lbmfSort"), g_Text("cardsort5"));

    const ContentPoint firstCard{96, 340};
    press(firstCard);
    wait(0.3f);
    release(firstCard);
    tap("confirmBtn");
    EXPECT_FALSE(sees("FrameImg")) << "a long touch shows the details and chooses nothing";

    // A screen's own entry leaves it as it is.
    for (const char* entry : {"MenuBt_Compose", "MenuBt_Intensify", "MenuBt_Fining"}) {
        switchTo(entry);
        // The reference keeps the layer alive, so a new layer could not get the same address and
        // pass for the old one.
        const engine::Ref<cAdvancedLayerCustom> shown = screen::find<cAdvancedLayerCustom>();
        switchTo(entry);
        EXPECT_EQ(screen::find<cAdvancedLayerCustom>(), shown.get()) << entry;
        // The screen's own entry has left the menu open. This closes it, so that the next
        // switchTo() opens it and does not shut it.
        tap("MenuBt");
        wait(0.4f);
    }
}

}  // namespace
