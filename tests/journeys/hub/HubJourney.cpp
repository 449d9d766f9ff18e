/*
 * Logs players into the hub and checks that its figures, boxes, pages and scenery follow what the
 * server holds, through pushes, floods, held answers and outages. A test arranges players on the
 * test server, logs in, sends pushes or touches, then reads the labels back. The flood tests let
 * traffic settle, note how many requests the server has seen, send their burst and count only what
 * was asked after that mark. Others replace a hub, a bar or the window's size while the game runs
 * and check that what remains still works.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/logic/goods/MoneyLoading.h"
#include "Classes/logic/goods/WarehouseLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/net/CoalescedRequest.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardExtra.h"
#include "Classes/view/common/MoneyShow.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/hub/MainBottomLayer.h"
#include "Classes/view/hub/cMainLayer.h"
#include "engine/audio/Audio.h"
#include "engine/render/GlWindow.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using engine::Point;
using std::to_string;
using testing::Contains;

class Hub : public Journey {
protected:
    /// The card in the carousel's frame, once no slide is under way.
    int shownCard() {
        // The carousel uses two panels, and the card in the frame hangs from the one that has
        // children. The wait lets a slide end first, since before that the answer could name the
        // wrong panel. The panel's tag is the card's playerCardId.
        wait(0.4f);
        engine::Widget* first = screen::widget("HeroPanel1");
        return (first->children().empty() ? screen::widget("HeroPanel2") : first)->tag();
    }

    static int cardAt(int position) { return g_GetPlayer()->GetCardByPos(position)->playerCardId; }

    void push(int type, const std::string& msg) {
        // The message is pasted in as raw JSON, so a caller brings its own quotes, braces or
        // brackets.
        server().push(g_GetPlayerId(), nsCommon::StringFormat(R"({"type": %d, "msg": %s})", type, msg));
        receivePushes();
    }

    /// Makes the local time this hour of the day, until the test ends.
    void setHour(int hour) {
        // A POSIX zone offset is what must be added to local time to reach UTC, hence the
        // subtraction. At 15 UTC, hour 12 gives LOCAL3 and 15 - 3 = 12; at 2 UTC, hour 23 gives
        // LOCAL-21 and 2 + 21 = 23.
        const long utcHour = std::time(nullptr) / 3600 % 24;
        m_zone.emplace("LOCAL" + to_string(utcHour - hour));
    }

    static constexpr ContentPoint kCarousel{320, 520};

    static int boxes() {
        return static_cast<int>(std::ranges::count_if(
            screen::nodes(), [](engine::Node* node) { return dynamic_cast<cMessageBoxTip*>(node) != nullptr; }));
    }
    /// A money exchange's push, which also asks the hub's figures again.
    static std::string exchangeOf(int money) {
        return nsCommon::StringFormat(R"({"type": 20, "msg": {"addMoney": 1, "money": %d}})", money);
    }

    /// The rival, as a friend with gold to give, sends the veteran gifts that land in the Depot.
    void befriendAGiver() {
        const int veteran = server().player("veteran").id, rival = server().player("rival").id;
        // The first id is the one who acts: the rival asks, then the veteran agrees.
        server().call("friendsService", "addFriends", {rival, veteran});
        server().call("friendsService", "agreeFriends", {veteran, rival});
        server().arrange("rival", [](sandbox::Player& player) { player.gold = 100000; });
    }

    /// The requests of the game since `since` of all that the server received, heartbeats left out.
    std::vector<std::string> methodsSince(std::size_t since) {
        // The mark is a request count taken earlier, which serves as the place in the server's
        // list to start from.
        std::vector<std::string> methods;
        for (const auto& request : server().requestsAfter(since))
            if (request.service != "push") methods.push_back(request.method);
        return methods;
    }
    /// A burst that lands while the server is slow to answer `slowMethods`: each push is handed out before any answer.
    void pushBurst(const std::vector<std::string>& pushes, std::initializer_list<const char*> slowMethods) {
        for (const char* method : slowMethods)
            server().inject(
                {.kind = sandbox::Fault::Kind::Delay, .match = method, .times = sandbox::Fault::kUntilCleared});
        for (const std::string& push : pushes) server().push(g_GetPlayerId(), push);
        receivePushes();
        // The delays are lifted before settling, so that the late answers and the requests that
        // follow them come through without further delay.
        server().clearFaults();
        settle();
    }

private:
    // Empty unless a test sets an hour. As a member it outlives the call that sets it and ends
    // with the fixture.
    std::optional<ScopedZone> m_zone;
};

TEST(HubTexts, CountdownsAndSceneryChangeAtTheirBoundaries) {
    // The times sit on both sides of a change of digits: 9 to 10 fills the second place, and 59 to
    // 60 carries into the minutes.
    const std::pair<int, const char*> countdowns[] = {{0, "[00:00]"},  {9, "[00:09]"},  {10, "[00:10]"},
                                                      {59, "[00:59]"}, {60, "[01:00]"}, {65, "[01:05]"}};
    for (const auto& [time, text] : countdowns) EXPECT_EQ(cMainLayer::countdownText(time), text);
    // Hours 6 and 17 are the first and last of the day; their neighbours 5 and 18 already belong
    // to the night.
    for (const int hour : {6, 17}) EXPECT_STREQ(cMainLayer::sceneryEffect(hour), "zhuyetexiaobai");
    for (const int hour : {5, 18}) EXPECT_STREQ(cMainLayer::sceneryEffect(hour), "zhuyetexiaohei");
}

TEST_F(Hub, ShowsWhatTheServerHoldsAndFollowsItsChanges) {
    setHour(12);
    server().arrange("Rosalind", [&](sandbox::Player& player) {
        player.gold = 48200;
        player.money = 360;
        // Stamped with the server's present time, so that nothing has been regained since and the
        // label starts at exactly 12.
        player.stamina = {12, server().now()};
        player.energy = {1, server().now()};
        player.hero().level = 8;
        player.hero().exp = 40;
    });
    logIn("Rosalind");
    EXPECT_EQ(textOf("nameLabel"), "Rosalind");
    EXPECT_EQ(textOf("levelLbAtlas"), "8");
    // The label names run crosswise: gold is shown in moneynumLabel and money in goldnumLabel.
    EXPECT_EQ(textOf("moneynumLabel"), "48200");
    EXPECT_EQ(textOf("goldnumLabel"), "360");
    EXPECT_EQ(textOf("hpLbAtlas"), "12/30");
    EXPECT_NE(textOf("progressLabel_2"), "[00:00]");
    // This label tells what is still missing to the next level, not what has been earned.
    EXPECT_EQ(textOf("agLbAtlas"), to_string(g_GetHeroCard()->maxExp - 40));
    EXPECT_GT(GameData::getInstance()->GetFightCapacity(), 0u);
    EXPECT_EQ(textOf("fightnumLabelAtlas"), to_string(GameData::getInstance()->GetFightCapacity()));
    saveScreen("hub-day");

    // Only the client's copy changes here, so the label has nothing but the notification to
    // follow.
    g_GetPlayerData()->gold = 5;
    g_Notify(NotificationId::CurrencyChanged);
    EXPECT_EQ(textOf("moneynumLabel"), "5");

    const engine::Node* portrait = screen::widget("heroiconPanel")->renderer();
    // Taken before the push: a refresh that added a picture without removing the old one would
    // raise this count.
    const int pictures = portrait->childCount();
    push(pushId::kMoneyExchanged, R"({"addMoney": 100, "money": 460})");
    tap("tbSure");
    EXPECT_EQ(textOf("goldnumLabel"), "460");
    EXPECT_EQ(portrait->childCount(), pictures) << "the hero's picture is replaced";

    server().arrange("Rosalind", [&](sandbox::Player& player) { player.stamina.value = 30; });
    // No push tells of the new stamina, so it has to come with the hub's own timed question, which
    // must fall due within the 65 seconds allowed.
    waitFor([&] { return textOf("hpLbAtlas") == "30/30"; }, "the stamina refresh", 65);
}

TEST_F(Hub, AFloodOfExchangesLeavesTheLastMoneyOneBoxAndFewRequests) {
    logIn();
    settle();
    // The login's own requests have settled by now, so they do not count against the flood.
    const std::size_t since = server().requests().size();
    constexpr int kPushes = 2000;
    std::vector<std::string> pushes;
    for (int i = 1; i <= kPushes; ++i)
        pushes.push_back(nsCommon::StringFormat(R"({"type": 20, "msg": {"addMoney": 3, "money": %d}})", 500 + i));
    pushBurst(pushes, {"getPlayerWareHouseCount", "getPlayerPower"});

    // Push i carries 500 + i, so the last of the 2000 leaves 2500, while the box adds up 2000
    // times 3 to 6000.
    EXPECT_EQ(g_GetPlayerData()->money, 500 + kPushes);
    EXPECT_EQ(textOf("goldnumLabel"), to_string(500 + kPushes));
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(seesText(g_Text("exchangeMoney_num", 3 * kPushes))) << "the box tells the sum";
    const std::vector<std::string> asked = methodsSince(since);
    // While the answers are slow, one request can be under way as the pushes land, and one more
    // may follow for all the rest. That gives 2 for each figure and 4 in total.
    EXPECT_LE(std::ranges::count(asked, "getPlayerWareHouseCount"), 2);
    EXPECT_LE(std::ranges::count(asked, "getPlayerPower"), 2);
    EXPECT_LE(asked.size(), 4u) << testing::PrintToString(asked);
    saveScreen("exchange-flood");

    tap("tbSure");
    EXPECT_EQ(boxes(), 0);
    tap("moreBtn");
    EXPECT_TRUE(sees("helpBtn")) << "the hub takes touches again";

    // A later exchange, once the box is answered, tells only of itself.
    push(pushId::kMoneyExchanged, R"({"addMoney": 40, "money": 9000})");
    // The sum starts anew once its box is closed: 40, not 6040.
    EXPECT_TRUE(seesText(g_Text("exchangeMoney_num", 40)));
    EXPECT_EQ(boxes(), 1);
}

TEST_F(Hub, OtherFloodsOfPushesLeaveFewBoxesAndRequests) {
    struct Flood {
        const char* what;
        uint32_t id;
        // Members placed beside the type and not inside a msg object, because the two kinds of
        // push differ in shape.
        const char* body;
        const char* method;  // that each push would ask for
    };
    // The last ends the session.
    const Flood floods[] = {
        {"a round's start", pushId::kActivityState, R"("activityState": 1)", "getActivityList"},
        {"the account used elsewhere", pushId::kAccountUsedElsewhere, R"("msg": "Used elsewhere.")", nullptr},
    };
    logIn();
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        settle();
        const std::size_t since = server().requests().size();
        // Only the low 16 bits of the id travel as the push's type.
        const std::string push = nsCommon::StringFormat(R"({"type": %u, %s})", flood.id & 0xffff, flood.body);
        // A flood without a method of its own passes a dash, since the list of slow methods needs
        // a real string and not null.
        pushBurst(std::vector<std::string>(500, push), {flood.method ? flood.method : "-"});
        EXPECT_LE(boxes(), 1);
        if (flood.method) EXPECT_LE(std::ranges::count(methodsSince(since), flood.method), 2);
        // A box left open would be counted again in the next flood.
        if (boxes() > 0) tap("tbSure");
    }
}

TEST_F(Hub, TheDepotBadgeFollowsAFriendsGiftThatArrivesWhileTheHubShows) {
    const int veteran = server().player("veteran").id, rival = server().player("rival").id;
    server().call("friendsService", "addFriends", {rival, veteran});
    server().call("friendsService", "agreeFriends", {veteran, rival});
    server().arrange("rival", [](sandbox::Player& player) { player.gold = 1000; });
    logIn();
    settle();
    const std::size_t waiting = server().player("veteran").warehouse.size();
    EXPECT_EQ(textOf("warehouseNum"), to_string(waiting));

    server().call("playerGiftService", "sendGift", {rival, veteran, "1:24:100;"});
    // Checked before the wait, so that a failure further down is the badge's and not that of a
    // gift which never arrived.
    ASSERT_EQ(server().player("veteran").warehouse.size(), waiting + 1);
    waitFor([&] { return textOf("warehouseNum") == to_string(waiting + 1); }, "the badge to count the gift", 65);
}

/// The first count is carried out before a friend's gift arrives, and its answer lands after the burst that follows,
/// within the interval that must pass before the next count, or after it: either way the badge ends on the count that
/// the server holds last, not on the one that its first answer told.
TEST_F(Hub, AfterABurstOfPushesTheBadgeShowsTheServersLastCount) {
    befriendAGiver();
    logIn();
    settle();
    const std::size_t waiting = server().player("veteran").warehouse.size();
    // Atomic because the rewriter may run on another thread than the one that waits for the flag.
    std::atomic<bool> counted = false;
    const auto noteCount = [&](const std::string& method, const std::string& text) {
        // The rewriter serves only as a signal here: the answer goes through unchanged.
        if (method.find("getPlayerWareHouseCount") != std::string::npos) counted = true;
        return text;
    };
    int money = 500, gifts = 0;
    for (const float heldFor : {0.f, 1.5f}) {
        SCOPED_TRACE(heldFor);
        wait(1.5f);  // past the interval that follows the last count
        counted = false;
        server().setRewriter(noteCount);
        // Holds back the answer to the count that the next push brings. Once the server has
        // carried that count out, the gift below comes too late for it, so the held answer tells a
        // number that is already old.
        server().inject({.kind = sandbox::Fault::Kind::Hold, .match = "getPlayerWareHouseCount"});
        server().push(g_GetPlayerId(), exchangeOf(++money));
        waitInRealTime([&] { return counted.load(); }, "the first count to be carried out");
        server().setRewriter({});

        server().call("playerGiftService", "sendGift", {server().player("rival").id, g_GetPlayerId(), "1:24:100;"});
        ++gifts;
        // The first round asks with 501 and ends on 551; the second runs from 552 to 602. Each
        // round adds one gift, so the badge must reach waiting + 1 and then waiting + 2.
        for (int i = 0; i < 50; ++i) server().push(g_GetPlayerId(), exchangeOf(++money));
        receivePushes();
        // Game time has to run on while the answer is still held, or the 1.5 s of the second round
        // could not pass before it lands. The usual waiting is restored before the answer is let
        // go.
        setTimeWaitsForNetwork(false);
        wait(heldFor);
        setTimeWaitsForNetwork(true);
        server().clearFaults();
        settle();
        EXPECT_EQ(textOf("goldnumLabel"), to_string(money));
        // Five seconds is far less than the 65 that other tests allow for the timed count, so this
        // wait leans on the burst's own follow-up.
        waitFor([&] { return textOf("warehouseNum") == to_string(waiting + gifts); }, "the badge to count the gift", 5);
    }
}

/// Pushes for a while, every frame: each figure is asked at most once in each interval of game time, and the last word
/// still comes after the flood.
TEST_F(Hub, ALongFloodAsksForEachFigureAtMostTwiceASecondAndEndsOnTheLastWord) {
    befriendAGiver();
    logIn();
    settle();
    const std::size_t since = server().requests().size();
    const std::size_t waiting = server().player("veteran").warehouse.size();
    // Ten seconds at ten pushes a second make 100 rounds, each with one exchange and one activity
    // push, 0.1 s of game time apart.
    constexpr int kSeconds = 10, kPushesASecond = 10;
    const std::string roundStarts =
        nsCommon::StringFormat(R"({"type": %u, "activityState": 1})", pushId::kActivityState & 0xffff);
    for (int i = 1; i <= kSeconds * kPushesASecond; ++i) {
        server().push(g_GetPlayerId(),
                      nsCommon::StringFormat(R"({"type": 20, "msg": {"addMoney": 1, "money": %d}})", i));
        server().push(g_GetPlayerId(), roundStarts);
        receivePushes();
        // Sent in round 99, after that round's pushes were received, so only round 100 is left to
        // make the badge count the gift.
        if (i == kSeconds * kPushesASecond - 1)
            server().call("playerGiftService", "sendGift", {server().player("rival").id, g_GetPlayerId(), "1:24:100;"});
        wait(1.f / kPushesASecond);
    }
    receivePushes();
    // Two seconds let a postponed request fall due, and settling then brings its answer.
    wait(2);
    settle();

    const std::vector<std::string> asked = methodsSince(since);
    for (const char* method : {"getPlayerWareHouseCount", "getPlayerPower", "getActivityList"}) {
        SCOPED_TRACE(method);
        // The bound grows with the time that passes and not with the 100 pushes: an interval of
        // 0.5 s, say, would allow 10 / 0.5 + 3 = 23 requests. The lower bound of 2 shows that
        // asking did not stop after the first.
        EXPECT_LE(std::ranges::count(asked, method), kSeconds / CoalescedRequest::kLeastInterval + 3);
        EXPECT_GE(std::ranges::count(asked, method), 2);
    }
    EXPECT_EQ(textOf("goldnumLabel"), to_string(kSeconds * kPushesASecond));
    EXPECT_EQ(textOf("warehouseNum"), to_string(waiting + 1)) << "the gift came with the flood's last push";
    EXPECT_EQ(textOf("fightnumLabelAtlas"), to_string(GameData::getInstance()->GetFightCapacity()));
}

/// While the server does not answer, what the game asks by itself (the badge's count on its timer and after a push,
/// the power, the stamina, the activity list) asks the player nothing and blocks nothing, on the hub and over the
/// market; once the server is back, the next of them brings the figures.
TEST_F(Hub, AnOutageLeavesNoQuestionOverAnIdleHubOrMarketAndTheFiguresFollowIt) {
    befriendAGiver();
    logIn();
    settle();
    const std::size_t waiting = server().player("veteran").warehouse.size();
    // The list is taken by value because the common methods are appended to it. The power is
    // expected only on the hub, so that caller names it and the market's passes nothing.
    const auto idleThroughAnOutage = [&](const std::string& where, std::vector<std::string> alsoAsked) {
        const std::size_t since = server().requests().size();
        // No method is named, so the fault is not limited to one kind of request.
        server().inject({.kind = sandbox::Fault::Kind::Drop, .times = sandbox::Fault::kUntilCleared});
        push(pushId::kMoneyExchanged, R"({"addMoney": 1, "money": 501})");
        server().push(g_GetPlayerId(),
                      nsCommon::StringFormat(R"({"type": %u, "activityState": 1})", pushId::kActivityState & 0xffff));
        // Looked at every second, as a question that opened and closed again would escape a single
        // check at the end. The 65 s also leave time for the timed questions to come round.
        for (int second = 0; second < 65; ++second) {
            wait(1);
            ASSERT_FALSE(seesText(g_Text("messagebox_network"))) << where << ", after " << second << " s";
            ASSERT_FALSE(g_GetLoadingNode()->IsStarted()) << where << ", after " << second << " s";
        }
        const std::vector<std::string> asked = methodsSince(since);
        for (const char* method : {"getPlayerWareHouseCount", "getPlayerStaminaAndEnergy", "getActivityList"})
            alsoAsked.emplace_back(method);
        for (const std::string& method : alsoAsked) EXPECT_THAT(asked, Contains(method)) << where;
        // Closes the box that the exchange opened, which would otherwise stand over the next tap.
        tap("tbSure");
        server().clearFaults();
    };
    idleThroughAnOutage("the hub", {"getPlayerPower"});
    tap("tradeBtn");
    waitForWidget("findDeal");
    idleThroughAnOutage("the market", {});

    // The gift is sent only after the outage, so a badge that includes it must come from a
    // question asked since then.
    server().call("playerGiftService", "sendGift", {server().player("rival").id, g_GetPlayerId(), "1:24:100;"});
    waitFor([&] { return WarehouseLoading::getInstance()->badgeCount() == static_cast<int>(waiting + 1); },
            "the badge's next count", 65);
    EXPECT_FALSE(seesText(g_Text("messagebox_network")));
}

TEST_F(Hub, TheCarouselSlidesByItselfAndOnSwipesAndATapOpensTheCard) {
    logIn();
    EXPECT_EQ(shownCard(), g_GetHeroCard()->playerCardId);
    // A drag to the left from position 0 wraps round to the last card, and one to the right
    // returns to 0.
    drag(kCarousel, Point(kCarousel) - Point{60, 0});
    EXPECT_EQ(shownCard(), cardAt(g_GetPlayer()->GetCardNumber() - 1));
    drag(kCarousel, Point(kCarousel) + Point{60, 0});
    EXPECT_EQ(shownCard(), cardAt(0));
    wait(5);
    EXPECT_EQ(shownCard(), cardAt(1));

    press(kCarousel);
    // A move of 19 is too short for a swipe, where 60 was enough, so the release still counts as a
    // tap. The 6 s outlast the 5 that moved the idle carousel above, which shows that the finger
    // holds it.
    moveTo(Point(kCarousel) + Point{19, 0});
    wait(6);
    EXPECT_EQ(shownCard(), cardAt(1)) << "a resting finger holds it";
    release(Point(kCarousel) + Point{19, 0});
    waitForNode<CardDetailPage>();
    waitForText(g_GetPlayer()->GetCardByPos(1)->cardName);
}

TEST_F(Hub, BroadcastsRunOneAfterAnotherEvenWithoutASpeed) {
    setHour(23);
    logIn();
    // The second message has no speed and must still run to its end, or the third would never
    // start; the generous limit of 100 for the last text leaves room for that.
    push(pushId::kBroadcast,
         R"([{"id": 1, "type": 3, "count": 1, "speed": 9, "context": "A dragon wakes in the north!"},
                                 {"id": 2, "type": 4, "count": 1, "context": "Slow"},
                                 {"id": 3, "type": 5, "count": 1, "speed": 9, "context": "Last"}])");
    engine::Widget* line = screen::widget("sysMessageLabel");
    EXPECT_EQ(textOf("sysMessageLabel"), "A dragon wakes in the north!");
    EXPECT_EQ(line->color(), (engine::Color3{236, 201, 38}));
    wait(7);
    saveScreen("hub-night");

    waitForText("Slow");
    waitForText("Last", 100);
    // The colour is the one that type 4 set for the message before, as type 5 brings none of its
    // own.
    EXPECT_EQ(line->color(), (engine::Color3{60, 254, 0})) << "an unknown type keeps the colour";
}

TEST_F(Hub, LockedFeaturesRefuseWithTheirLevel) {
    // Level 9 is one short of the lowest lock, so all the features tried here refuse.
    server().arrange("novice", [](sandbox::Player& player) { player.hero().level = 9; });
    logIn("novice");
    const std::pair<const char*, const char*> locked[] = {
        {"daily_paperBtn", "level 10"}, {"tradeBtn", "level 20"}, {"arenaBtn", "level 25"}};
    for (const auto& [button, level] : locked) {
        tap(button);
        waitForText(level);
        tap("tbSure");
    }
    // A locked button is not dimmed: the refusal comes only with the tap.
    EXPECT_TRUE(screen::widget("arenaBtn")->isBright());

    tap("moreBtn");
    saveScreen("more");
    tap("peachBtn");
    waitForText("level 30");
    saveScreen("locked");
    tap("tbSure");
    tap("closeBtn");
    EXPECT_FALSE(sees("buttonPanel"));
}

TEST_F(Hub, TheBottomBarKeepsOnePageOpenAndStaysAboveIt) {
    logIn();
    // The button that is not bright marks the page now open.
    EXPECT_FALSE(screen::widget("homepageBtn")->isBright());
    tap("roleBtn");
    EXPECT_TRUE(screen::find<cCardExtra>());
    EXPECT_FALSE(screen::widget("roleBtn")->isBright());
    tap("homepageBtn");
    EXPECT_FALSE(screen::find<cCardExtra>());

    // The hub acts on this flag a little later, hence the wait of 1.1 s. There must then be one
    // bar and not two, and its bright homepageBtn tells it from the bar made at login, where that
    // button was dark.
    MainLogic::getInstance()->rebuildBottomBar = true;
    wait(1.1f);
    ASSERT_EQ(screen::widgets("homepageBtn").size(), 1u);
    EXPECT_TRUE(screen::widget("homepageBtn")->isBright());

    // A count of 0 hides the badge instead of showing a zero.
    screen::find<MainBottomPage>()->warehouseTipShow(0);
    EXPECT_FALSE(sees("warehouseTip"));
    screen::find<MainBottomPage>()->warehouseTipShow(7);
    EXPECT_EQ(textOf("warehouseNum"), "7");
}

TEST_F(Hub, SettingsOutlastARestartAndLoggingOutLeadsToAFreshHub) {
    // A whole visit runs first, so the setting found after the next login must have been kept
    // beyond it.
    earlierVisit([&] {
        logIn();
        tap("moreBtn");
        tap("setBtn");
        tap("btn_set_music");
        EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
        saveScreen("settings");
    });

    logIn();
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
    tap("moreBtn");
    tap("setBtn");
    EXPECT_EQ(textOf("btn_set_music"), "Off");
    EXPECT_EQ(textOf("btn_set_effect"), "On");
    tap("btn_set_music");
    EXPECT_TRUE(engine::Audio::instance().isMusicPlaying());

    // The old hub dies late here, as it does while a reply or an effect still holds it.
    engine::Ref<cMainLayer> oldHub = g_GetMainLayer();
    std::vector<std::string> commands;
    host().onCommand = [&](const std::string& name, const std::string&) { commands.push_back(name); };
    tap("escaccount");
    // The handler captures the local list, so it is taken away as soon as the logout has been
    // recorded.
    host().onCommand = nullptr;
    EXPECT_THAT(commands, Contains("JNI_GAME_CANCE_LOGIN"));
    logIn("rival");
    // The new hub has registered itself by now, and the old one must not clear that entry as it
    // dies.
    oldHub.reset();
    EXPECT_EQ(textOf("nameLabel"), server().player("rival").name);
    EXPECT_EQ(g_GetMainLayer(), screen::find<cMainLayer>());
}

TEST_F(Hub, TheSceneryNeverBlinksWhenItsLoopStartsOver) {
    logIn();
    const ContentPoint ground{150, 130};
    // The reference colour is taken at the start; after 10 s, 150 frames in a row are compared
    // with it, so that a single frame without the scenery fails. The tolerance of 8 allows for
    // small changes of shade.
    const engine::Color4 color = pixelAt(ground);
    wait(10);
    for (int frame = 0; frame < 150; ++frame) {
        step();
        ASSERT_THAT(pixelAt(ground), IsColor(color, 8)) << frame;
    }
}

TEST_F(Hub, TheMoneyBarShowsTheAmountEvenWhileItOffersNoRecharge) {
    logIn();
    show(MoneyShow::create(), {0, 111})->moneyShowInit();
    EXPECT_EQ(textOf("moneyNum"), to_string(server().player("veteran").money));
    saveScreen("money-bar");

    screen::find<MoneyShow>()->moneyBgEnb(false);
    // Pressed without a release, so that the next check sees whether the bar takes the touch at
    // all.
    press(screen::widget("moneyBg")->worldCenter());
    EXPECT_FALSE(screen::widget("moneyBg")->isPressed());
    EXPECT_TRUE(sees("moneyNum"));
}

TEST_F(Hub, ABarThatDiesLateLeavesItsSuccessorRegistered) {
    logIn();
    // The reference keeps the old bar alive after its page is gone, so that it dies when the test
    // says, with its successor already registered.
    engine::Ref<MainBottomPage> oldBottomBar = screen::find<MainBottomPage>();
    engine::Ref<MoneyShow> oldMoneyBar = MoneyShow::create();
    tap("goodsBtn");
    tap("shopBtn");
    EXPECT_EQ(WarehouseLoading::getInstance()->getM_mainBottomPage(), screen::find<MainBottomPage>());
    EXPECT_NE(screen::find<MainBottomPage>(), oldBottomBar.get());
    oldBottomBar.reset();
    oldMoneyBar.reset();

    server().arrange("veteran", [](sandbox::Player& player) {
        player.money = 77;
        player.warehouse.resize(2);
    });
    // The loaders bring the figures to the bars that are registered, so 77 and 2 on screen show
    // that the late deaths did not cut that link.
    MoneyLoading::getInstance()->loadGetMoney();
    WarehouseLoading::getInstance()->loadGetPlayerWareHouseCount();
    settle();
    EXPECT_EQ(textOf("moneyNum"), "77");
    EXPECT_EQ(textOf("warehouseNum"), "2");

    // A bar that leaves the screen, still alive, is forgotten.
    const engine::Ref<MainBottomPage> bar = screen::find<MainBottomPage>();
    bar->removeFromParent();
    EXPECT_EQ(WarehouseLoading::getInstance()->getM_mainBottomPage(), nullptr);
}

TEST_F(Hub, TheMoreMenuOpensTheHelp) {
    logIn();
    tap("moreBtn");
    tap("helpBtn");
    waitFor([&] { return host().webView().isOpen(); }, "the help page");
    // Loading the page takes real time, which game time does not measure, hence the other kind of
    // wait.
    waitInRealTime([&] { return !host().webView().isWaiting(); }, "the help page to be tried");
    EXPECT_THAT(host().webView().path(), testing::HasSubstr("help/index.html"));
    EXPECT_FALSE(sees("buttonPanel"));
    wait(0.5f);  // in a real window, the page is read back as shown
}

/// Made smaller, the window showed the hub too low, and made larger the display refused its boxes. The hub's rays
/// turn over most of it, so its frames are drawn whole; the login page, still but for what is typed, is shown in part
/// once the window is known to have each new size.
TEST_F(Hub, ShowsWholeAndPlaysOnInAWindowMadeSmallerAndLarger) {
    engine::GlWindow* window = realWindow();
    if (!window) GTEST_SKIP() << "only a real window changes its size";
    const auto sizes = {std::pair{500, 700}, {800, 1000}, {640, 960}};
    // A wrong password keeps the player on the login page, and waiting for the error's text makes
    // sure that the answer has been shown before the first resize.
    submitLogin("veteran", "guess");
    waitForText(server().requests("login").back().error);
    for (const auto& [width, height] : sizes) {
        resizeWindow(width, height);
        wait(0.5f);  // a frame is swapped, and the drawable says that it has the size
        // Taken once the new size has settled, so that only frames shown for the typing below can
        // raise it.
        const int inPart = framesShownInPart();
        typeInto("TF_password", std::to_string(width));
        wait(0.5f);
        if (window->copiesBoxes()) EXPECT_GT(framesShownInPart(), inPart) << width << " x " << height;
    }
    logIn();
    for (const auto& [width, height] : sizes) {
        resizeWindow(width, height);
        wait(1);  // the rays turn, and frames are shown and read back
        // The tap has to land on the button at the new size, so opening the page also shows that
        // touches are still mapped correctly.
        tap("roleBtn");
        EXPECT_TRUE(screen::find<cCardExtra>()) << width << " x " << height;
        tap("homepageBtn");
        wait(1);
    }
}

}  // namespace
