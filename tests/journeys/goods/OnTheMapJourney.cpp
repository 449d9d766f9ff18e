/*
 * Plays the moments on the adventure map where goods matter: no stamina, a fallen hero, and the
 * shop opened from the map's menu. Each test enters through enterMap, which prepares the player on
 * the server before logging in, and then taps the walk panel or the menu. Tests that solve the
 * problem finish by proving that the hero moves again, and all of them end by comparing client and
 * server.
 */
#include "Classes/logic/map/cMapLogic.h"
#include "tests/journeys/goods/GoodsJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

class OnTheMap : public GoodsJourney {
protected:
    static constexpr char kWalk[] = "FightMap_MenuGogogo_Panel";

    void enterMap(const std::function<void(sandbox::Player&)>& change) {
        // The change has to come before the login, so that the client loads the player with it
        // already made.
        server().arrange("Rambler", change);
        logIn("Rambler");
        dismissRewards();
        tap("adventureBtn");
        tap("enter_Button");
        tap("adventure");
        waitForWidget(kWalk);
        wait(3);
    }

    void expectToWalkOn() {
        // The position is noted before the tap; any different position counts as walking, wherever
        // the hero goes.
        const auto before = cMapLogic::GetInstance()->position();
        tap(kWalk);
        waitFor([&] { return cMapLogic::GetInstance()->position() != before; }, "the hero to walk");
    }
};

TEST_F(OnTheMap, OutOfStaminaThePlayerBuysAMealAndWalksOn) {
    enterMap([&](sandbox::Player& player) {
        player.stamina = {0, server().now()};
        // Without props the popup has nothing to use, so its button must lead to the shop first.
        player.props.clear();
    });
    tap(kWalk);
    tap("giveUpBtn");
    EXPECT_FALSE(sees("usegoodsPanel"));

    tap(kWalk);
    saveScreen("map_stamina");
    tap("use2Button");
    buyAndConfirm();
    // The same button that sold the meal now opens the use dialog, since one is held.
    tap("use2Button");
    tap("useBtn");
    EXPECT_FALSE(sees("usegoodsPanel"));
    EXPECT_EQ(g_GetPlayerData()->stamina, 30);
    expectInStep("Rambler");
    expectToWalkOn();
}

TEST_F(OnTheMap, AFallenHeroIsRevivedAndWalksOn) {
    enterMap([](sandbox::Player& player) { player.hero().fallen = true; });
    tap(kWalk);
    saveScreen("map_fallen");
    tap("use1Button");
    // The hero is expected in the first cell; the server's copy is checked below to show that this
    // card was the one revived.
    pickCard(0);
    saveScreen("map_revive");
    tap("useBtn");
    EXPECT_FALSE(sees("usegoodsPanel"));
    EXPECT_FALSE(server().player("Rambler").hero().fallen);
    expectInStep("Rambler");
    expectToWalkOn();
}

TEST_F(OnTheMap, WithAFallenHeroThePlayerMayGiveUp) {
    enterMap([](sandbox::Player& player) { player.hero().fallen = true; });
    tap(kWalk);
    tap("giveUpBtn");
    tap("confirmBtnA");
    waitUntilGone(kWalk);
    // Giving up must also clear the open map in the logic, not just remove the panel from the
    // screen.
    EXPECT_EQ(cMapLogic::GetInstance()->openMap(), mapId::kNone);
    saveScreen("map_gave_up");
    expectInStep("Rambler");
}

TEST_F(OnTheMap, TheShopOpensOverTheMapAndReturnsToIt) {
    enterMap([](sandbox::Player&) {});
    tap("FightMap_Menu1Button");
    tap("FightMap_MenuShopButton");
    saveScreen("map_shop");
    tap("textButton_1");
    buyAndConfirm();
    tap("propBtn");
    saveScreen("map_props");
    tap("propCoBtn");
    saveScreen("map_pieces");
    tap("returnBtn");
    EXPECT_FALSE(sees("itemPagePanel"));
    expectInStep("Rambler");
}

TEST_F(OnTheMap, AHerbBoughtInTheShopOfTheMenuCountsInTheMenu) {
    enterMap([](sandbox::Player& player) { player.props[kHerb] = 5; });
    tap("FightMap_Menu1Button");
    EXPECT_EQ(textOf("Menu_Treasure0_Num_LabelBMFont"), "X5");
    tap("FightMap_MenuShopButton");
    tap("textButton_1");
    buyAndConfirm();
    dismissRewards();
    tap("returnBtn");
    // The menu stayed open beneath the shop, so 5 + 1 = 6 must reach a label that is already
    // drawn. Closing and reopening the menu below checks the other path, where the label is built
    // anew.
    EXPECT_EQ(textOf("Menu_Treasure0_Num_LabelBMFont"), "X6") << "the open menu";
    saveScreen("map_menu_after_shop");
    // A tap on the map outside the menu closes it.
    tap(ContentPoint{320, 120});
    EXPECT_FALSE(sees("FightMap_MenuShopButton"));
    tap("FightMap_Menu1Button");
    EXPECT_EQ(textOf("Menu_Treasure0_Num_LabelBMFont"), "X6") << "the menu drawn again";
    expectInStep("Rambler");
}

}  // namespace
