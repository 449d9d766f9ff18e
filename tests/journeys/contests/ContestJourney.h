#pragma once

#include <algorithm>

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/scene/cMainScene.h"
#include "sandbox/Service.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tests/journeys/map/MapJourney.h"

/// A journey of the veteran's through the pages that fight, buy and train.
class ContestJourney : public MapJourney {
public:
    static constexpr int kPeach = 26;
    static constexpr int kStarSand = 34;
    static constexpr int kRenown = 35;

    /// So that no journey meets the next day by chance.
    ContestJourney() { startEarlyInADay(); }

    sandbox::Player veteran() { return server().player("veteran"); }
    size_t sent(const std::string& method) { return server().requests(method).size(); }

    /// Plays the battle that is about to begin, until the main scene is back.
    void playBattle() {
        waitFor([] { return !cMainScene::isOnScreen(); }, "the battle");
        answerUntil(cMainScene::isOnScreen, "the end of the battle");
    }

    void collectRewards() {
        waitFor([] { return !cRewardLogic::GetInstance()->IsEnd(); }, "a reward");
        answerUntil([] { return cRewardLogic::GetInstance()->IsEnd(); }, "the last reward");
        settle();
    }

    /// Taps the button in a player's row of the arena's ladder.
    void tapRow(const std::string& name) {
        settle();
        for (engine::Widget* row : screen::widgets("arena_rank_player_info_cellPanel")) {
            if (LayoutBinder(row).text("player_name_Label") == name)
                return tap(row->findByName("button_panel")->worldCenter());
        }
        fail("no row of " + name);
    }

    /// Answers the message box that shows this text with OK.
    void confirm(const std::string& text) {
        waitForText(text);
        tap("tbSure");
    }

    /// Both clocks leap; the client's follows with the next heartbeat.
    void skipTime(int seconds) {
        server().advanceTime(seconds);
        const auto then = server().now();
        waitFor([then] { return g_GetServerTime() >= then; }, "the next heartbeat", 2 * kPatience);
        wait(3);
        settle();
    }

    /// Where the button of a secret shop's row is, counting from the top.
    engine::Point shopButton(size_t row) {
        waitForWidget("goods_name_Label");
        auto rows = screen::widgets("niceactivity_mystery_shop_cell_Panel");
        std::ranges::sort(rows, std::greater(), [](const engine::Widget* each) { return each->worldCenter().y; });
        return rows.at(row)->findByName("goods_exchange_Button")->worldCenter();
    }

    void logOut() {
        tap("moreBtn");
        tap("setBtn");
        tap("escaccount");
    }

    void expectBalancesAgree() {
        const sandbox::Player player = veteran();
        EXPECT_EQ(g_GetPlayerData()->gold, player.gold);
        EXPECT_EQ(g_GetPlayerData()->money, player.money);
        for (const auto& [prop, count] : player.props) EXPECT_EQ(g_GetBackpack()->countOf(prop), count) << prop;
    }

    void look(const std::string& name) {
        wait(0.4f);
        saveScreen(name);
    }

private:
    void answerUntil(const std::function<bool()>& done, const std::string& what) {
        constexpr int kMostSteps = 600;
        for (int step = 0; !done(); ++step) {
            if (step == kMostSteps) fail("waited in vain for " + what);
            if (!answerScreen()) wait(0.5f);
        }
    }
};
