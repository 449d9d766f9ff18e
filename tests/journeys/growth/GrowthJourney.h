/*
 * Holds the steps and checks that the growth tests share: arranging cards in the sandbox, opening
 * the screens, and comparing the client with the server. Cards are normally given before the
 * login, since a change arranged on the server does not reach a client that is already logged in.
 * Cells are named after card ids, so the id from give() leads to the widget to tap.
 */
#pragma once

#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "sandbox/domain/Cards.h"
#include "tests/support/journey/Journey.h"

/// A journey of the veteran to the growth screens.
class GrowthJourney : public Journey {
protected:
    // Card kinds
    static constexpr int kBoar = 201;
    static constexpr int kBear = 203;
    static constexpr int kFox = 356;
    static constexpr int kWolf = 432;
    static constexpr int kMushroom = 901;

    /// Logs in and opens refining, and from there the screen of a menu entry.
    void open(const std::string& menuEntry = {}) {
        logIn();
        tap("sacrificeBtn");
        if (!menuEntry.empty()) switchTo(menuEntry);
    }

    void switchTo(const std::string& menuEntry) {
        tap("MenuBt");
        wait(0.4f);
        tap(menuEntry);
    }

    /// Gives the veteran a card, and returns its id.
    int give(int kind, const std::function<void(sandbox::Card&)>& change = {}) {
        int id = 0;
        server().arrange("veteran", [&](sandbox::Game& game, sandbox::Player& player) {
            sandbox::Card& card = sandbox::addCard(player, sandbox::makeCard(game, kind));
            if (change) change(card);
            // The change was made on the card stored with the player, not on a copy. The id is
            // carried out by reference, which works because arrange() runs the function before it
            // returns.
            id = card.id;
        });
        return id;
    }

    // A skill at level 20 makes the card fit to teach. The skill screen does not list one at 19.
    int giveTeacher(int kind, int skillLevel = 20) {
        return give(kind, [=](sandbox::Card& card) {
            card.level = 99;
            card.skills[0].level = skillLevel;
        });
    }

    /// Closes the popups that follow a summons.
    void takeCards() {
        const char* kTakeCards = "CardsObtain_Intermediate_B_TextButton";
        waitForWidget(kTakeCards, 60);
        // Each round taps before it looks, because the next popup has the same button. The round
        // that no longer finds the button ends the wait.
        waitFor(
            [&] {
                tap(kTakeCards);
                wait(0.5f);
                return !sees(kTakeCards);
            },
            "the cards to be taken");
    }

    static std::string cell(int cardId) { return "card" + std::to_string(cardId); }
    // Returns a copy as of this call, so call it again after a request to see what has changed.
    sandbox::Player veteran() { return server().player("veteran"); }

    void dismissTip(const std::string& key) {
        waitForText(g_Text(key));
        tap("tbSure");
    }

    void expectToAgreeWithServer() {
        const sandbox::Player player = veteran();
        EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
        // Compares only the number of cards. Tests that change a card check its values themselves.
        EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), player.cards.size());
        for (const auto& [prop, count] : player.props) EXPECT_EQ(g_GetBackpack()->countOf(prop), count) << prop;
    }
};
