/*
 * Gives the goods tests a common fixture: prop ids, taps for the shared dialogs and a comparison
 * of client and server. A test normally arranges the server's player, acts through the screen and
 * ends with expectInStep, which sets the client's global models against a fresh copy of that
 * player. The tap helpers expect their dialog to be open already.
 */
#pragma once

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "tests/support/journey/Journey.h"

/// A journey that can compare what the client holds with what the server does.
class GoodsJourney : public Journey {
protected:
    // Props
    static constexpr int kBread = 6;
    static constexpr int kRoast = 7;
    static constexpr int kTea = 8;
    static constexpr int kHerb = 20;

    // The account must be the one logged in, because the client side is read from global models
    // that hold a single player.
    void expectInStep(const std::string& account = "veteran") {
        const sandbox::Player player = server().player(account);
        EXPECT_EQ(g_GetPlayerData()->money, player.money);
        EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
        EXPECT_EQ(g_GetPlayerData()->stamina, player.stamina.value);
        EXPECT_EQ(g_GetPlayerData()->energy, player.energy.value);
        EXPECT_EQ(g_GetPlayerData()->cardNum, player.cardCapacity);

        std::map<int, int> props;
        for (const Treasurepack& held : g_GetBackpack()->packs) {
            // Emptied packs are left out before the maps are compared, so a pack with zero left
            // equals a prop that the server does not list.
            if (held.num > 0) props[held.treasureId] = held.num;
        }
        EXPECT_EQ(props, player.props);

        // The loop below walks the server's cards, so this size check is what catches a surplus
        // card on the client.
        EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), player.cards.size());
        for (const sandbox::Card& card : player.cards) {
            const stCard* shown = g_GetCardBag()->GetCardByID(card.id);
            ASSERT_TRUE(shown) << card.id;
            // The server stores damage and the client stores what is left: with 100 full and 10
            // wounds, 90 must show. A fallen card must show 0 whatever its wounds.
            EXPECT_EQ(shown->hp, card.fallen ? 0 : shown->fullHp - card.wounds) << card.id;
        }
    }

    void dismissRewards() {
        settle();
        waitFor(
            [&] {
                // The popups may follow one another, so the buttons are looked for again on each
                // check until the reward logic has ended.
                for (const char* button : {"Middle_Sure_TextBtn", "CardsGet_Intermediate_TextButton",
                                           "SteppedBox_Intermediate_TextButton"}) {
                    if (sees(button)) tap(button);
                }
                return cRewardLogic::GetInstance()->IsEnd();
            },
            "the reward popups to end");
    }

    /// In the use dialog.
    void pickCard(int position) {
        constexpr float kPitch = 86;
        // Cells are counted from 0 and lie 86 apart, so position 3 is tapped 3 * 86 + 38 = 296
        // from the left edge of the list.
        tap(waitForWidget("lifeScrollView")->worldPosition() + engine::Point{position * kPitch + 38, 52});
    }

    /// In the buy dialog.
    void buyAndConfirm() {
        tap("buyBtn");
        tap("tbSure");
    }

    bool isUsable(const std::string& button) { return waitForWidget(button)->isTouchEnabled(); }
};
