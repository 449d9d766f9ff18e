// Whole battles, met on the map and computed by the sandbox.

#include "Classes/app/cClientConfig.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/capture/CaptureLayer.h"
#include "sandbox/core/Game.h"
#include "sandbox/domain/Cards.h"
#include "sandbox/services/GuideService.h"
#include "sandbox/services/MapService.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

/// Its first stop is a battle against these two.
constexpr int kMillPond = 0x10202;
// Kinds of cards, not ids of single ones; reachCapture removes them from the veteran's collection.
constexpr int kRivalKinds[] = {401, 801};
// Spent by the first button of the capture page.
constexpr int kSnare = 15;
// Spent by the second button, which offers to buy one when there is none.
constexpr int kChain = 16;
constexpr int kEmberFox = 356;
// The switch is tapped by its place on the screen, so it has to move along with the layout.
constexpr ContentPoint kAutoSwitch{562, 75};
constexpr float kWholeFight = 120;

// Carries a player from the login into the first battle of the mill pond and out again. A test
// arranges its player, calls walkIntoBattle, starts the battle with fight or leaves it to the
// automatic mode, confirms the report and ends with waitForMap. The members are set by
// walkIntoBattle and mean nothing before it.
class Battles : public Journey {
protected:
    /// A player who has only a hero, at this level.
    void arrangeLoner(int level) {
        // The hero stands alone in the third slot, one point short of the next level, so the
        // smallest gain raises it. The level has to be set before the experience, because maxExpOf
        // reads it from the hero.
        server().arrange("loner", [level](sandbox::Game& game, sandbox::Player& player) {
            skipGuide(game, player);
            unlockScene(game, player, kMillPond);
            player.team(1).slots = {};
            player.team(1).slots[2].card = player.hero().id;
            player.hero().level = level;
            player.hero().exp = maxExpOf(game.world(), player.hero()) - 1;
        });
    }

    // Sets the automatic mode explicitly each time, so that no test depends on a setting left
    // behind. The position is noted before the step into the battle, for the tests that compare
    // where the player ends up.
    void walkIntoBattle(const std::string& account, bool onAuto = false) {
        logIn(account);
        cClientConfig::getInstance()->UpdateClientConfig({.autoFight = onAuto}, false);
        cMapLogic::GetInstance()->GoRisk(kMillPond);
        waitForWidget("FightMap_MenuGogogo_Panel");
        wait(3);
        m_start = cMapLogic::GetInstance()->position();
        tap("FightMap_MenuGogogo_Panel");
        m_field = waitForNode<BattleField>();
    }

    // Works only while the battle's layer is on screen. The button is found by its tags, which
    // also finds it while it is still hidden.
    static engine::Node* startButton() {
        return screen::find<BattleLayer>()->childByTag(BattleLayer::kMenuTag)->childByTag(BattleLayer::kStartTag);
    }

    void waitForStartButton() {
        waitFor([] { return startButton()->isVisible(); }, "the start button");
    }

    // For battles that are not automatic: it starts them by hand and returns when the report can
    // be seen, win or loss.
    void fight() {
        waitForStartButton();
        tap(startButton());
        waitForWidget("confirm_Button", kWholeFight);
    }

    // The server keeps a battle until it is told to drop it. Exactly one such request in the whole
    // test shows that leaving was neither forgotten nor done twice.
    void waitForMap() {
        waitForWidget("FightMap_Home_Button");
        settle();
        EXPECT_EQ(server().requests("deleteBattleCache").size(), 1u);
    }

    // Runs the battle automatically, so there is no start button to wait for, and stops on the
    // capture page with the given number of chains in the bag.
    void reachCapture(int chains) {
        server().arrange("veteran", [chains](sandbox::Player& player) {
            for (const int kind : kRivalKinds) player.collected.erase(kind);
            player.props[kChain] = chains;
        });
        walkIntoBattle("veteran", true);
        waitForWidget("confirm_Button", kWholeFight);
        tap("confirm_Button");
        waitForNode<CaptureLayer>();
    }

    // Borrowed from the scene: good until the battle is left.
    BattleField* m_field = nullptr;
    engine::Point m_start;
};

TEST_F(Battles, TheVeteranSwapsACardAndWins) {
    walkIntoBattle("veteran");
    // Kept from before the swap, since the substitute named here must afterwards be the card in
    // the slot.
    const auto team = server().player("veteran").team(1).slots;
    const auto cards = m_field->cards(Operation::Self);
    // The x of an army is its slot in the team. The search relies on the veteran having at least
    // one slot with a substitute.
    const ArmyItem* card = *std::ranges::find_if(cards, [&](ArmyItem* it) { return team[it->army().x].substitute; });
    // A copy, because the swap replaces the card's node and the pointer must not be used after it.
    const BattleArmy swapped = card->army();

    waitForText("x 1.10");
    wait(0.3f);
    saveScreen("battle-bonus");
    tap(card);
    EXPECT_FALSE(sees("rolePanel0")) << "no swapping during the announcements";
    waitForStartButton();
    saveScreen("battle-ready");
    // Announces a change although nothing was picked for a swap. The nodes must stay the same
    // ones, as the pointer to the card is used again below.
    g_Notify(NotificationId::DeploymentChanged);
    ASSERT_EQ(m_field->cards(Operation::Self), cards) << "only a card that was tapped for a swap is replaced";

    tap(card);
    saveScreen("battle-swap");
    tap("rolePanel1/setRole");
    EXPECT_EQ(m_field->card(swapped.index)->army().playerCardId, team[swapped.x].substitute);
    EXPECT_EQ(server().player("veteran").team(1).slots[swapped.x].card, team[swapped.x].substitute);

    fight();
    EXPECT_TRUE(m_field->isWipedOut(Operation::Rival));
    EXPECT_TRUE(sees("win_Panel"));
    wait(1.5f);
    saveScreen("report-win");
    tap("confirm_Button");
    // Whether a page with this button follows the report depends on the battle, so both ways are
    // allowed.
    if (sees("btnSkip")) tap("btnSkip");
    waitForMap();
    EXPECT_NE(cMapLogic::GetInstance()->position(), m_start);
}

TEST_F(Battles, ALoneBeginnerLosesAndIsPutBack) {
    arrangeLoner(1);
    // Must follow arrangeLoner, which sets up the hero. With 5 health left the loss is certain
    // enough to wait for.
    server().arrange("loner",
                     [](sandbox::Game& game, sandbox::Player& player) { setHealth(game.world(), player.hero(), 5); });
    walkIntoBattle("loner");
    waitForStartButton();
    // walkIntoBattle has turned the automatic mode off, so one tap must turn it on.
    tap(kAutoSwitch);
    EXPECT_TRUE(cClientConfig::getInstance()->GetClientConfig().autoFight);
    // The helper fight is not used here, as it would wait until the report and miss the hero's
    // fall.
    tap(startButton());
    waitFor([this] { return m_field->isWipedOut(Operation::Self); }, "the hero's fall", kWholeFight);
    wait(0.5f);
    saveScreen("battle-fall");
    waitForWidget("lost_Panel");
    wait(1.5f);
    saveScreen("report-loss");
    tap("confirm_Button");
    waitForMap();
    EXPECT_EQ(cMapLogic::GetInstance()->position(), m_start);
}

TEST_F(Battles, AHeroWhoReachesLevelTwentyIsCelebrated) {
    // Level 19 and one point short, so this battle brings the hero to 20.
    arrangeLoner(19);
    walkIntoBattle("loner");
    fight();
    // The report cannot be confirmed while it still counts up; the level's own window comes first.
    EXPECT_FALSE(screen::widget("confirm_Button")->isTouchEnabled());
    wait(1.2f);
    saveScreen("report-level-up");
    waitForWidget("lvup_change_Panel");
    EXPECT_EQ(g_GetPlayerData()->stamina, stPlayerData::kMaxStamina);
    tap("hero_icon_Panel");
    waitForWidget("lbHpAdd");
    saveScreen("report-gains");
    tap("confirmBtn");

    tap("confirm_Button");
    EXPECT_EQ(lastRequest("getRewardMsg").back(), "1");
    EXPECT_EQ(g_GetHeroLevel(), 20);
    EXPECT_EQ(server().player("loner").level(), 20);
    waitForText("Level Present");
    while (sees("Middle_Sure_TextBtn")) tap("Middle_Sure_TextBtn");
    wait(1.2f);
    EXPECT_FALSE(sees("btnSkip"));
    saveScreen("report-new-feature");
    tap("btnSkip");
    waitForMap();
}

TEST_F(Battles, APartnerThatLevelsUpIsShownAtItsNewLevel) {
    arrangeLoner(5);
    server().arrange("loner", [](sandbox::Game& game, sandbox::Player& player) {
        // Takes back the hero's head start, so that only the fox is about to rise.
        player.hero().exp = 0;
        // A reference to the card in the player's own list, so the experience set next reaches the
        // battle.
        sandbox::Card& fox = addCard(player, makeCard(game, kEmberFox));
        fox.exp = maxExpOf(game.world(), fox) - 1;
        player.team(1).slots[1].card = fox.id;
    });
    walkIntoBattle("loner", true);
    waitForWidget("confirm_Button", kWholeFight);
    const auto level = [this] { return textOf("partner_icon_Panel1/Level"); };
    EXPECT_EQ(level(), "Lv1") << "as it came into the battle";
    wait(1.2f);
    saveScreen("report-partner-level-up");
    wait(2);
    EXPECT_EQ(level(), "Lv2") << "once the effect has told of the new level";
    saveScreen("report-partner-grown");
}

TEST_F(Battles, ALevelUpRewardThatCannotBeReadIsToldAndTheBattleGoesOn) {
    arrangeLoner(5);
    walkIntoBattle("loner");
    fight();
    // Cuts the answer off in the middle of its list, for this one method, and passes all others on
    // unchanged. It is set before the report is confirmed, which is when the reward is asked for.
    server().setRewriter([](const std::string& method, const std::string& text) {
        return method == "getRewardMsg" ? std::string("{\"errorCode\": 0, \"msg\": [") : text;
    });
    waitFor([] { return screen::widget("confirm_Button")->isTouchEnabled(); }, "the report to be read");
    tap("confirm_Button");
    waitForText("could not be read");
    waitForNode<CaptureLayer>();
}

TEST_F(Battles, BeatenCardsAreCapturedWithABoughtChain) {
    reachCapture(0);
    // Counted before any capture, as the base for both the client's bag and the server's cards at
    // the end.
    const int owned = g_GetCardBag()->GetCardNumber();
    EXPECT_EQ(textOf("usebutton2_LabelBMFont"), "Buy");
    saveScreen("capture");
    tap("usebutton2");
    tap("buyBtn");
    if (sees("tbSure")) tap("tbSure");
    EXPECT_EQ(textOf("usebutton2_LabelBMFont"), "Use");

    tap("usebutton2");
    EXPECT_FALSE(screen::widget("usebutton2")->isTouchEnabled());
    EXPECT_TRUE(screen::widget("usebutton1")->isTouchEnabled()) << "only the button that was used goes out";
    tap("btnSkip");
    EXPECT_TRUE(sees("btnSkip")) << "the page stays while the effects play";
    wait(0.9f);
    saveScreen("capture-caught");
    waitForText("New cards");
    wait(3);
    tap("CardsObtain_Intermediate_B_TextButton");
    waitForMap();

    const sandbox::Player player = server().player("veteran");
    // One chain was bought and one was used, so none is left, while both rivals have joined the
    // cards.
    EXPECT_EQ(player.propCount(kChain), 0);
    EXPECT_EQ(std::ssize(player.cards), owned + 2);
    EXPECT_EQ(g_GetCardBag()->GetCardNumber(), owned + 2);
}

TEST_F(Battles, TheGoldForCardsThatGotAwayShowsOnTheMapsCounterAtOnce) {
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 5200; });
    reachCapture(0);
    tap("usebutton1");
    std::string owned;
    // No fixed order of windows is assumed. Each turn closes one window at most, returns false and
    // looks again, and the money label is read only the first time it shows, before a tap can take
    // it away.
    waitFor(
        [&] {
            settle();
            if (owned.empty() && sees("All_Money_Label")) owned = textOf("All_Money_Label");
            // The popups first: they lie over the capture page's own buttons.
            for (const char* button : {"Middle_Sure_TextBtn", "CardsObtain_Intermediate_B_TextButton", "btnSkip"}) {
                if (sees(button)) return tap(button), false;
            }
            return sees("FightMap_Home_Button");
        },
        "the map");
    waitForMap();
    const int gold = server().player("veteran").gold;
    // Without a real gain the comparisons below would also hold for a counter that was never
    // refreshed.
    ASSERT_GT(gold, 5200) << "a card got away";
    EXPECT_EQ(owned, std::to_string(gold) + " Gold");
    EXPECT_EQ(textOf("FightMap_StatusGoldTextArea"), std::to_string(gold));
    saveScreen("map-after-capture");
}

TEST_F(Battles, ARefusedCaptureGivesThePropBack) {
    reachCapture(1);
    const std::string before = textOf("goodsnum1");
    // Taken away only on the server, after the client has loaded its props. The client therefore
    // still offers the snare, and the server refuses it.
    server().arrange("veteran", [](sandbox::Player& player) { player.props[kSnare] = 0; });
    tap("usebutton1");
    EXPECT_NE(server().requests("catchCardMonster").back().errorCode, 0);
    // The number read before the tap must be back, so a prop counted off in advance is returned
    // after the refusal.
    EXPECT_EQ(textOf("goodsnum1"), before);
    tap("btnCancel");
    waitForMap();
}

}  // namespace
