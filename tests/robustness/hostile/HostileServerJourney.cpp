// What a server that means harm sends, and what the player sees of it.

#include <nlohmann/json.hpp>

#include "Classes/app/MainLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/SysMessage.h"
#include "Classes/net/KxProtocol.h"
#include "Classes/util/Texts.h"
#include "tests/support/journey/Journey.h"

namespace {

using nlohmann::json;
using Hostile = Journey;

/// Passes every reply of `method` through `change`.
sandbox::Rewriter rewriting(const std::string& method, std::function<void(json&)> change) {
    return [=](const std::string& sent, const std::string& text) {
        if (sent != method) return text;
        json reply = json::parse(text);
        change(reply);
        return reply.dump();
    };
}

TEST_F(Hostile, ALoginThatCannotBeShownSaysSoAndLeadsBackToTheLogin) {
    earlierVisit([&] {
        const std::pair<const char*, std::function<void(json&)>> damages[] = {
            {"without-hero", [](json& reply) { reply["msg"]["playercard"] = json::array(); }},
            {"text-code", [](json& reply) { reply["errorCode"] = "1000"; }},
        };
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(what);
            server().setRewriter(rewriting("getPlayerLoginInfo", damage));
            submitLogin("veteran");
            waitForText(g_Text("login_info_unusable"));
            waitForWidget("btEnterGame");
            saveScreen(std::string("login-info-") + what);
            EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());
            tap("tbSure");
        }
    });
    logIn();
    EXPECT_NE(g_GetHeroCard(), nullptr);
}

TEST_F(Hostile, ARefusalShowsTheServersTextOverTheLogin) {
    for (const json& code : {json("1000"), json(1000)}) {
        SCOPED_TRACE(code.dump());
        server().setRewriter(rewriting("getPlayerLoginInfo", [&](json& reply) {
            reply = {{"errorCode", code}, {"msg", "Your account is resting."}};
        }));
        submitLogin("veteran");
        waitForText("Your account is resting.");
        waitForWidget("btEnterGame");
        EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());
        wait(3);
        EXPECT_TRUE(seesText("Your account is resting.")) << "it stays until the player has read it";
        tap("tbSure");
    }
}

TEST_F(Hostile, APortThatNoSocketCanHaveIsRefused) {
    earlierVisit([&] {
        launch();
        waitForWidget("lbServerName");
        for (const int port : {70000, -1, 0}) {
            SCOPED_TRACE(port);
            server().setRewriter(rewriting("details", [port](json& reply) { reply["socketPort"] = port; }));
            tap("btEnterGame");
            waitForText(g_Text("server_details_unusable"));
            if (port == 70000) saveScreen("socket-port-refused");
            EXPECT_FALSE(sees("loginBtn"));
            waitFor([] { return !seesText(g_Text("server_details_unusable")); }, "the notice to go");
        }
    });
    logIn();
    EXPECT_TRUE(server().isConnected(g_GetPlayerId()));
}

TEST_F(Hostile, AFloodOfBroadcastsWaitsInABoundedQueueInTheOrderOfTheirTypes) {
    constexpr int kFlood = 3000;
    logIn();
    const auto broadcast = [this](const json& message) {
        server().push(g_GetPlayerId(), json{{"type", pushId::kBroadcast}, {"msg", json::array({message})}}.dump());
    };
    for (int id = 1; id <= kFlood; ++id) {
        broadcast({{"id", id}, {"type", id % 7 + 2}, {"count", 1000}, {"context", "Flood " + std::to_string(id)}});
    }
    broadcast({{"id", kFlood + 1}, {"type", 1}, {"count", 1}, {"context", "Urgent"}});
    receivePushes();

    const auto& waiting = GameData::getInstance()->sysMessageList;
    ASSERT_NE(waiting, nullptr);
    EXPECT_LE(waiting->messages.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(waiting->messages, SysMessageList::compare));
    EXPECT_EQ(waiting->messages.back().context, "Urgent");
    tap("moreBtn");
    waitForWidget("setBtn");
}

TEST_F(Hostile, ALongBroadcastShownManyTimesHoldsNoMoreThanTheTickerShows) {
    // Three bytes a letter, so that a cut at a whole number of bytes would split one.
    std::string letters;
    while (letters.size() < 256 * 1024) letters += "火";
    logIn();
    server().push(
        g_GetPlayerId(),
        json{{"type", pushId::kBroadcast},
             {"msg", json::array({{{"id", 1}, {"type", 2}, {"count", 990}, {"speed", 100}, {"context", letters}},
                                  {{"id", 2}, {"type", 4}, {"count", 2}, {"context", "Later"}},
                                  {{"id", 3}, {"type", 3}, {"count", 1}, {"context", "Then"}}})}}
            .dump());
    receivePushes();

    const auto& waiting = GameData::getInstance()->sysMessageList;
    ASSERT_NE(waiting, nullptr);
    size_t bytes = 0;
    std::vector<int> order;
    for (const SysMessage& showing : waiting->messages) {
        bytes += showing.context.size();
        if (order.empty() || order.back() != showing.id) order.push_back(showing.id);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1})) << "the last is shown first, and is already on the ticker";
    EXPECT_LE(bytes, 1000u * 1024);
    const std::string& cut = waiting->messages.back().context;
    EXPECT_GT(cut.size(), 900u);
    EXPECT_EQ(cut.size() % 3, 0u) << "no letter is split";
    EXPECT_TRUE(letters.starts_with(cut));
    wait(2);
    saveScreen("broadcast-cut");
}

}  // namespace
