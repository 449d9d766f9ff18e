/*
 * Follows rewards through cRewardLogic's queue of popups to the player's totals. They come in two
 * ways: post leaves them on the sandbox server until the client asks for them, while start hands
 * JSON to the queue directly and counts its completions. Tests then close the popups in the order
 * they are due and compare the figures on the way or at the end. The queue is shared and runs one
 * reward at a time, so a new reward replaces a running one, and totals are final only after the
 * last popup.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/reward/SimpleGainNodes.h"
#include "Classes/view/reward/cRewardLayer.h"
#include "engine/scene/Scene.h"
#include "sandbox/core/Game.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/domain/Rewards.h"
#include "sandbox/services/GuideService.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

using sandbox::Game;
using sandbox::Player;

namespace {

constexpr char kOk[] = "Middle_Sure_TextBtn";
constexpr char kName[] = "Middle_Item_Name_Label";
constexpr char kCardOk[] = "CardsObtain_Intermediate_B_TextButton";

class Rewards : public Journey {
public:
    static cRewardLogic& queue() { return *cRewardLogic::GetInstance(); }

    // The reward waits on the server under its occasion. The client learns of it when it next
    // asks, at login or by a request that the test sets off.
    void post(const sandbox::Reward& reward, const std::string& account = "veteran",
              sandbox::Occasion occasion = sandbox::Occasion::Hub) {
        server().arrange(account, [&](Game& game, Player& player) { postReward(game, player, occasion, reward); });
    }
    // Passes on whether the queue took the reward. If it did not, the callback is never made and
    // completions stays as it was.
    bool start(const std::string& json, bool showView = true) {
        return queue().UpdateRewardData(JsonDocument::parse(json).root(), showView, [this] { ++completions; });
    }
    /// Checks the name on the next info popup, and closes it.
    void accept(const std::string& name, const std::string& picture = {}) {
        waitForWidget(kName);
        EXPECT_EQ(textOf(kName), name);
        if (!picture.empty()) look(picture);
        tap(kOk);
    }
    void look(const std::string& picture) {
        wait(0.4f);
        saveScreen("reward-" + picture);
    }
    void expectTheServersTotals(const std::string& account) {
        // The client adds gains up as their popups come, so its totals match the server's only
        // when the last popup is gone.
        waitFor([] { return !screen::find<cRewardLayer>(); }, "the last popup to close");
        const Player player = server().player(account);
        EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
        EXPECT_EQ(g_GetPlayerData()->money, player.money);
        EXPECT_EQ(g_GetPlayerData()->cardNum, player.cardCapacity);
        EXPECT_EQ(g_GetCardBag()->GetCardNumber(), std::ssize(player.cards));
        EXPECT_EQ(g_GetHeroLevel(), player.level());
        for (const auto& [id, count] : player.props) EXPECT_EQ(g_GetBackpack()->countOf(id), count) << id;
    }

    int completions = 0;
};

TEST_F(Rewards, PendingGainsComePopupAfterPopupAndAddUpToTheServersTotals) {
    post({.money = 70,
          .gold = 1500,
          .destiny = 4,
          .props = {{6, 2}},
          .pieces = {{303, 5}},
          .cardSpace = 5,
          .reason = "With thanks"});
    post({.gold = 1});
    logIn();

    // The popups follow the queue's own order and not that of the fields above: destiny, gems,
    // gold, props, pieces, card space. The second reward starts only when the first is through.
    waitForText("With thanks");
    accept("Destiny");
    accept("70 Gems", "gems");
    // The second reward's 1 Gold has not been shown yet.
    EXPECT_EQ(textOf("All_Money_Label"), std::to_string(server().player("veteran").gold - 1) + " Gold");
    accept("1500 Gold");
    // The player had five of this prop, and the two in the reward make seven.
    EXPECT_EQ(textOf("Before_The_Change_Label"), "5");
    EXPECT_EQ(textOf("After_The_Change_Label"), "7");
    accept("Trail Bread", "prop");
    accept("Piece of Sage Owl", "pieces");
    accept("Card Space");
    accept("1 Gold");
    expectTheServersTotals("veteran");
    EXPECT_TRUE(seesText(std::to_string(server().player("veteran").money))) << "the hub has been refreshed";
}

TEST_F(Rewards, CardsAreLeafedThroughAndTheLastOverflowsIntoTheWarehouse) {
    int owned = 0;
    server().arrange("veteran", [&](Player& player) {
        owned = static_cast<int>(player.cards.size());
        // Leaves room for two of the three cards. If 40 were owned, the pages would count 40, 41
        // and 42, and as 42 is the capacity, the third card goes to the warehouse.
        player.cardCapacity = owned + 2;
    });
    post({.cards = {602, 201, 433}});
    logIn();

    waitForWidget(kCardOk);
    // The first tap only ends the celebration of a new card. The button must still be there
    // afterwards, as the cards are yet to be leafed through.
    tap(kCardOk);
    ASSERT_TRUE(sees(kCardOk)) << "a card that is new is celebrated first";
    look("new-card");
    wait(1.5f);
    for (int page = 0; page < 3; ++page) {
        if (page > 0) drag(ContentPoint{450, 540}, ContentPoint{150, 540});
        wait(1);
        EXPECT_EQ(textOf("CardsObtain_CardsShow_CountA_Label"), std::to_string(owned + page));
        EXPECT_EQ(sees("Warehouse_ImageView"), page == 2);
        EXPECT_EQ(sees("leftarrow"), page > 0);
        EXPECT_EQ(sees("rightarrow"), page < 2);
    }
    look("cards");
    tap("CardsObtain_Intermediate_A_TextButton");
    waitForNode<CardDetailPage>();
    // The detail page lies over the list of cards and has to be closed before the list's own
    // button can be reached.
    tapText("OK");
    tap(kCardOk);
    expectTheServersTotals("veteran");
}

TEST_F(Rewards, ANewcomerLevelsUpAndGetsTheDailyAndTheLevelPresent) {
    // Without this the newcomer would be led into the guide, and the popups would not follow the
    // login directly.
    server().arrange("ann", [](Game& game, Player& player) { skipGuide(game, player); });
    post({.gold = 5}, "ann");
    post({.experience = 9000, .formation = 4}, "ann");

    submitLogin("ann");

    accept("5 Gold");
    waitForText("EXP +9000");
    look("experience");
    wait(1.4f);
    saveScreen("reward-level-up");
    waitForNode<cGainUpgradeCardNode>();
    look("upgrade");
    tapText("OK");
    waitForWidget(kName);
    look("formation");
    tap(kOk);
    // The daily present and the level present join in only after the rewards that were waiting on
    // the server.
    waitForText("Daily Present");
    EXPECT_TRUE(seesText("Day 1"));
    look("daily");
    tap(kOk);
    accept("2000 Gold");
    waitForText("Level Present");
    look("level-present");
    while (sees(kOk)) tap(kOk);
    // The loop above closes however many popups the level present brings, so this test does not
    // depend on their number.
    expectTheServersTotals("ann");
}

TEST_F(Rewards, TheHubCountsThePresentsGoldOnlyWhenItsPopupShowsIt) {
    server().arrange("ann", [](Game& game, Player& player) { skipGuide(game, player); });
    // Read before the login, because the login itself brings the daily present.
    const int gold = server().player("ann").gold;
    submitLogin("ann");
    waitForText("Daily Present");
    // The present has been announced, but its gold has not been shown, so the hub keeps the old
    // figure. Below, popup and hub change together, before the popup is closed.
    EXPECT_EQ(textOf("moneynumLabel"), std::to_string(gold));
    tap(kOk);
    waitForWidget(kName);
    EXPECT_EQ(textOf(kName), "2000 Gold");
    EXPECT_EQ(textOf("All_Money_Label"), std::to_string(gold + 2000) + " Gold");
    EXPECT_EQ(textOf("moneynumLabel"), std::to_string(gold + 2000));
    look("daily-gold");
}

TEST_F(Rewards, EachYouOwnIsTheSumAfterItsOwnGainInTheOrderShown) {
    logIn();
    const int money = g_GetPlayerData()->money;
    start(R"([{"money": [50]}, {"goldBoxMoney": [20]}])");
    // Each popup has to count only what has been shown so far. Starting from 100 gems, the first
    // reads 150 and the second 170, and the hub's counter keeps step with them.
    const auto expectOwned = [&](const std::string& name, int owned) {
        waitForWidget(kName);
        EXPECT_EQ(textOf(kName), name);
        EXPECT_EQ(textOf("All_Money_Label"), std::to_string(owned) + " Gems");
        EXPECT_EQ(textOf("goldnumLabel"), std::to_string(owned)) << "the hub's counter";
        tap(kOk);
    };
    expectOwned("50 Gems", money + 50);
    expectOwned("20 Gems", money + 70);
    waitFor([] { return queue().IsEnd(); }, "the end of the reward");
    EXPECT_EQ(textOf("goldnumLabel"), std::to_string(money + 70));
}

TEST_F(Rewards, TheCloseButtonOfAnUpgradedCardLetsTheQueueGoOn) {
    server().arrange("ann", [](Game& game, Player& player) { skipGuide(game, player); });
    post({.gold = 5, .experience = 9000}, "ann");
    submitLogin("ann");
    waitForNode<cGainUpgradeCardNode>();
    // Leaves by the close button and not by OK. The gold of the same reward comes after the
    // upgraded card, so it appears only if this way out moves the queue on too.
    tap("closeBtn");
    accept("5 Gold");
}

TEST_F(Rewards, AChestOpensBeforeItsGainsButNotForGoldAlone) {
    logIn();
    start(R"({"redBoxGold": [10], "goldBoxGold": [20], "goldBoxMoney": [3]})");
    // The red box holds nothing but gold, so its popup is there at once without a chest. The gold
    // box also holds gems, so its chest opens first, and then the gems come before the gold.
    EXPECT_TRUE(sees(kOk));
    accept("10 Gold");
    EXPECT_FALSE(sees(kOk)) << "the chest is opening";
    accept("3 Gems");
    accept("20 Gold");
}

TEST_F(Rewards, OddRewardsNeitherStallTheQueueNorCallBackWrongly) {
    logIn();
    const struct {
        const char* json;
        bool starts;
    } cases[] = {
        {"null", false},
        {"[]", false},
        {"7", false},
        {R"({"rewardReason": {"name": ""}})", false},
        {R"({"activityScore": {"type": 9}})", false},
        {R"({"exp": 5})", true},
        {R"([{}, 3, null, {}])", true},
        {R"({"money": 5, "upgradeCard": {"a": 1}, "card": "x", "addExp": 3, "finishMapMsg": ""})", true},
        {R"({"treasure": [{"treasureId": 99999, "num": 1}], "presentlogin": [{"title": "No data"}]})", true},
        {R"({"activityScore": {"type": 1, "killScore": 5}})", true},
    };
    const int money = g_GetPlayerData()->money;
    for (const auto& each : cases) {
        // Reset for each case, because the callback must come exactly once for a reward that
        // starts, even if it shows nothing, and not at all for one that is turned down.
        completions = 0;
        EXPECT_EQ(start(each.json), each.starts) << each.json;
        wait(2);
        EXPECT_EQ(completions, each.starts ? 1 : 0) << each.json;
        EXPECT_FALSE(screen::find<cRewardLayer>()) << each.json;
    }
    // A plain number under money, where a list is expected, must not have added anything.
    EXPECT_EQ(g_GetPlayerData()->money, money);

    // Without popups the amounts are booked at once. The large loss takes the gems to 0 and not
    // below, so only the final 3 is left.
    EXPECT_TRUE(start(R"({"money": [100, -99999999, 3]})", false));
    EXPECT_EQ(g_GetPlayerData()->money, 3);
    EXPECT_FALSE(sees(kOk));
}

TEST_F(Rewards, ANewRewardDiscardsTheRunningOneWithItsCallbackAndItsEffect) {
    logIn();
    // This callback must never run, as the next reward arrives while the text effect is still
    // playing.
    queue().UpdateRewardData(JsonDocument::parse(R"({"addExp": "Old"})").root(), true, [] { ADD_FAILURE(); });
    start(R"({"gold": [1, 2]})");
    // Long enough for the old effect to have ended and called back, had it not been discarded.
    wait(3);
    accept("1 Gold");
    accept("2 Gold");
    wait(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Rewards, ARewardThatACompletionStartsIsCompletedToo) {
    logIn();
    // The inner reward is started from within the outer one's callback. The queue must have let go
    // of the outer reward by then, or it would clear away the new one with it.
    queue().UpdateRewardData(JsonDocument::object().root(), true, [this] { start("{}"); });
    wait(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Rewards, WhenItsScreenGoesTheQueueEndsAndCallsOnlyALivingTarget) {
    logIn();
    for (const bool targetIsTheScreen : {true, false}) {
        auto page = engine::make<engine::Node>();
        scene()->addChild(page);
        // The completion is tied to a node and is made only while that node lives. The page goes
        // with the screen, the scene stays.
        const cRewardLogic::Completion done{targetIsTheScreen ? page.get() : scene(), [this] { ++completions; }};
        queue().UpdateRewardData(JsonDocument::parse(R"({"gold": [1, 2]})").root(), true, done, nullptr, page);
        wait(0.2f);
        // Emptying the variable gives up the test's own hold on the page, so that removing it from
        // the scene really ends it.
        std::exchange(page, nullptr)->removeFromParent();
        wait(0.2f);
        EXPECT_TRUE(queue().IsEnd());
        // The count is not reset between the two rounds. This works because the round that expects
        // 0 comes first.
        EXPECT_EQ(completions, targetIsTheScreen ? 0 : 1);
    }
}

TEST_F(Rewards, APopupThatComesOverTheRechargePageIsDrawnAboveIt) {
    logIn();
    tap("chargeBtn");
    // As a late reply brings it: the popup takes every touch, and so must not hide behind the page.
    start(R"({"gold": [300, 18605]})");
    waitForWidget(kName);
    const std::vector<engine::Node*> drawn = screen::nodes();
    // A node's place is its position in the list of drawn nodes. A later place means that it is
    // drawn over the earlier ones.
    const auto place = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_GT(place(screen::find<cRewardLayer>()), place(screen::find<ExchangePage>()));

    accept("300 Gold", "over-recharge");
    accept("18605 Gold");
    waitFor([] { return !screen::find<cRewardLayer>(); }, "the last popup to close");
    tap("returnBtn");
    waitUntilGone("exchangePagePanel");
}

TEST_F(Rewards, PendingRewardsThatArriveWhileTheRechargePageIsOpenComeOverItAndLeaveItsBackButtonWorking) {
    logIn();
    const std::pair<sandbox::Occasion, std::function<void()>> arrivals[] = {
        {sandbox::Occasion::Hub, [] { g_GetMainLayer()->RequestPlayerPresent(); }},
        {sandbox::Occasion::Payment, [] { MainLogic::getInstance()->payFirstPresent(); }},
    };
    for (const auto& [occasion, ask] : arrivals) {
        tap("chargeBtn");
        waitForWidget("exchangePagePanel");
        // Posted only now, with the recharge page already open, so that the request below and not
        // the login brings the popup.
        post({.gold = 300}, "veteran", occasion);
        ask();
        waitForWidget(kName);
        const std::vector<engine::Node*> drawn = screen::nodes();
        const auto place = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
        EXPECT_GT(place(screen::find<cRewardLayer>()), place(screen::find<ExchangePage>()));
        accept("300 Gold");
        // The popup's layer takes every touch, so the back button can be reached only after it has
        // gone.
        waitFor([] { return !screen::find<cRewardLayer>(); }, "the popup to close");
        tap("returnBtn");
        waitUntilGone("exchangePagePanel");
    }
}

TEST_F(Rewards, OverlappingTextEffectsEachCallTheirOwnCallerOnceEvenWhenTheirScreenGoes) {
    logIn();
    auto page = engine::make<engine::Node>();
    scene()->addChild(page);
    int first = 0, second = 0;
    // The counter travels through the untyped pointer, so one function can serve both effects and
    // still tell their callers apart.
    const auto count = [](engine::Node*, void* counter) { ++*static_cast<int*>(counter); };
    cActivityViewManager::getInstance()->PlayTextEffect("One", count, &first);
    cActivityViewManager::getInstance()->PlayTextEffectByNode(page, "Two", count, &second);
    // The map logic waits as long as an effect is running, and must be free again at the end
    // although one effect lost its screen.
    EXPECT_TRUE(cMapLogic::GetInstance()->IsWaitExternal());
    wait(0.5f);
    // Takes the page away in the middle of its effect. The caller must still be told, and only
    // once.
    std::exchange(page, nullptr)->removeFromParent();
    wait(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(seesText("One"));
    EXPECT_FALSE(cMapLogic::GetInstance()->IsWaitExternal());
}

TEST_F(Rewards, TheChestSummaryAndThePlainPopupsShowTheirFigures) {
    logIn();
    // Without a chest of either kind there is nothing to sum up, so no popup is made.
    EXPECT_FALSE(cGainBoxNode::Create(0, 0));
    scene()->addChild(cGainBoxNode::Create(2, 1));
    EXPECT_EQ(textOf("Wood_Treasure_Chest_Number_Label"), "2");
    EXPECT_EQ(textOf("Gold_Treasure_Chest_Number_Label"), "1");
    tap("ReplicaTrophy_Intermediate_TextButton");

    scene()->addChild(cGainMoneyNode::Create(JsonDocument::parse("250").root()));
    EXPECT_EQ(textOf("CardsGet_Item_Name_Label"), "250");
    tap("CardsGet_Intermediate_TextButton");

    scene()->addChild(cGainTreasureNode::Create(JsonDocument::parse(R"({"treasureId": 7, "num": 1})").root()));
    EXPECT_EQ(textOf("Before_The_Change_Label"), "2");
    tap("SteppedBox_Intermediate_TextButton");
    // Each popup has been closed by a button of its own, so none may be left on the scene.
    EXPECT_FALSE(screen::find<cGainNode>());
}

}  // namespace
