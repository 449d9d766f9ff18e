/*
 * Puts stones on the ring of the strengthening screen and checks the limits, the request and the
 * stats that result. Slot n of the list offers the stone with prop id 10 + n, and each stone adds
 * 50 to one stat. Taps on the list fill the ring, and taps on the ring take stones off.
 */
#include "tests/journeys/growth/GrowthJourney.h"

namespace {

using Strengthening = GrowthJourney;

TEST_F(Strengthening, StonesOnTheRingRaiseTheirStats) {
    const int card = give(kBear);
    // With a single stone of this kind, the second tap on ivStoneBg3 brings the tip.
    server().arrange("veteran", [](sandbox::Player& player) { player.props[13] = 1; });
    open("MenuBt_Intensify");
    saveScreen("strengthening");
    tap(cell(card));
    for (const char* stone : {"ivStoneBg0", "ivStoneBg1", "ivStoneBg3", "ivStoneBg0", "ivStoneBg3"}) tap(stone);
    dismissTip("NotEnoughtStone");
    // The ring holds 10, 11, 13, 10. Taking off the second closes the gap, so 13 moves into its
    // place.
    tap("StonePanel1/CardImg");
    EXPECT_EQ(screen::widget("StonePanel1/CardImg")->tag(), 13);
    // Three stones are on the ring, so only seven of the eight taps find room.
    for (int i = 0; i < 8; ++i) tap("ivStoneBg4");
    EXPECT_EQ(textOf("lbNumber4"), "0+7") << "the ring holds ten";
    saveScreen("strengthening-ring");

    tap("Sure");
    saveScreen("strengthening-dialog");
    tap("tbSure");
    wait(0.35f);
    saveScreen("strengthening-effect");
    // Equal stones are sent as one entry of id and count, though the two of kind 10 were not laid
    // side by side.
    EXPECT_EQ(lastRequest("StrengtheningPlayerCard").back(), "10_2;13_1;14_7");
    EXPECT_EQ(textOf("lbHpAdd"), "(+100)");
    tap("confirmBtn");
    EXPECT_EQ(textOf("lbNumber0"), "2+0");
    EXPECT_FALSE(screen::widget("Sure")->isTouchEnabled());
    // Two stones give 2 * 50 = 100 health, one gives 50 and seven give 350.
    EXPECT_EQ(veteran().card(card).strengthened, (sandbox::Stats{.hp = 100, .mag = 50, .agi = 350}));
    expectToAgreeWithServer();
}

TEST_F(Strengthening, TheLastStoneTakesACardOffTheList) {
    // One stone is missing: 450 + 50 = 500, which the other stats have already reached.
    const int card = give(kBear, [](sandbox::Card& bear) { bear.strengthened = {450, 500, 500, 500, 500}; });
    open("MenuBt_Intensify");
    tap(cell(card));
    tap("ivStoneBg0");
    EXPECT_FALSE(screen::widget("ivStoneBg0")->isTouchEnabled());
    // Taking the stone off must open the slot again, or the next tap would do nothing.
    tap("StonePanel0/CardImg");
    tap("ivStoneBg0");
    tap("Sure");
    tap("tbSure");
    tap("confirmBtn");
    tap("MainCardPanel/CardImg");
    EXPECT_TRUE(sees(cell(veteran().hero().id)));
    EXPECT_FALSE(sees(cell(card)));
}

TEST_F(Strengthening, ACardThatDoesNotSayItsStonesIsChosenButOfferedNone) {
    const int card = give(kBear);
    const int fox = give(kFox);
    open("MenuBt_Intensify");
    // Changed in the client's bag after the login. The text has two numbers where there are five
    // stats, so the screen cannot tell how many stones still fit.
    g_GetCardBag()->GetCardByID(card)->strengthenNum = "50;0";
    tap(cell(card));
    EXPECT_EQ(screen::widget("MainCardPanel/CardImg")->tag(), card);
    EXPECT_FALSE(sees("ivStoneBg0"));
    EXPECT_FALSE(sees("StonePanel0"));
    saveScreen("strengthening-no-record");

    // Taps the place of the fox's cell, so the touch goes to whatever takes touches there.
    tap(engine::Point(screen::widget(cell(fox))->worldCenter()));
    EXPECT_EQ(screen::widget("MainCardPanel/CardImg")->tag(), card)
        << "the bag takes no touches while a card is chosen";
    tap("MainCardPanel/CardImg");
    tap(cell(fox));
    EXPECT_EQ(screen::widget("MainCardPanel/CardImg")->tag(), fox) << "letting the card go gives the bag back";
    EXPECT_TRUE(sees("ivStoneBg0"));
    EXPECT_TRUE(sees("StonePanel0"));
}

}  // namespace
