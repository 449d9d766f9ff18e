/*
 * Plays the client against the sandbox server, from the server selection through the login to a
 * running link, and checks both what the screen shows and which requests the server recorded. A
 * test starts at the selection with launch(), or goes further at once with submitLogin() or
 * logIn(). Faults are injected on the server before the request they are meant to hit, and endless
 * ones are cleared before the game has to recover. Waits in game time step the client, while
 * waitInRealTime() is for what arrives over the socket. Login and Link are the same fixture, so
 * they only group the tests.
 */
#include <limits>
#include <thread>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cLoadFullScreenNode.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/scene/cMainScene.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "tests/support/ShownPicture.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using sandbox::Fault;
using testing::ElementsAre;
using Login = Journey;
using Link = Journey;

// It serves both as the game time that lets one heartbeat fall due and as the largest lag accepted
// between the server's clock and the client's.
constexpr int kHeartbeatInterval = 30;

// The choice is made in an earlier visit and looked for in a second launch, so it can only be
// found if it outlasted the first run. The default is S1, so seeing S2 proves that it was
// remembered.
TEST_F(Login, ThePlayerPicksAServerAndFindsItChosenAfterARestart) {
    earlierVisit([&] {
        launch();
        EXPECT_EQ(textOf("lbServerName"), "S1 Dawnspire");
        saveScreen("select-server");
        tap("btShowServers");
        tap("S2 Moonbay");
        EXPECT_FALSE(sees("AllServersInfo"));
        tap("btEnterGame");
        waitForWidget("loginBtn");
        saveScreen("login");
        logIn();
        // The label alone would not show that the choice took effect: the login request itself
        // must carry the number of the chosen server.
        EXPECT_EQ(server().requests("login").back().server, 2);
    });

    launch();
    EXPECT_EQ(textOf("lbServerName"), "S2 Moonbay");
    tap("btShowServers");
    EXPECT_EQ(screen::widgets("S2 Moonbay").size(), 2u) << "once as a recent server, once among all";
    saveScreen("server-list");
    // This is the other way out of the list: a tap at a bare point closes it, where the first
    // visit closed it by choosing a server.
    tap(ContentPoint{320, 40});
    EXPECT_FALSE(sees("AllServersInfo"));
}

TEST_F(Login, AWrongPasswordShowsTheServersTextAndTheRightOneGetsIn) {
    submitLogin("veteran", "guess");
    EXPECT_THAT(lastRequest("login"), ElementsAre("veteran", "guess", "tmk"));
    // The expected text is read from the recorded request, so the test holds however the server
    // words its refusal.
    waitForText(server().requests("login").back().error);
    wait(0.3f);
    saveScreen("wrong-password");
    EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());

    logIn();
    // The expected values come from the server's own record of the player, so the account's data
    // can change without touching this test.
    const sandbox::Player veteran = server().player("veteran");
    EXPECT_EQ(g_GetPlayerData()->playerName, veteran.name);
    EXPECT_EQ(g_GetPlayerData()->gold, veteran.gold);
    EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), veteran.cards.size());
    EXPECT_THAT(lastRequest("addPushTokens"), ElementsAre(std::to_string(veteran.id), "journey"));
}

/// A server that offers an update too large for the device has this toast shown at every start: it rises and goes
/// over the server selection, which plays on.
TEST_F(Login, TheToastOfARefusedUpdateSlidesInAndOut) {
    launch();
    waitForWidget("btEnterGame");
    g_ShowToast("Download_Update_Too_Large");
    // The toast must be seen first. Without this wait, the next one would be met at once, before
    // the toast had even risen.
    waitForText("too large for this device");
    waitFor([] { return !seesText("too large for this device"); }, "the toast to go", 10);
    tap("btEnterGame");
    waitForWidget("loginBtn");
}

/// The textures that sprites under a node draw with.
void collectTextures(const engine::Node& node, std::vector<engine::Weak<engine::Texture>>& textures) {
    // The cast gives null for a node that is no sprite, and its children are visited all the same.
    // A texture shared by several sprites is listed once for each, which does not matter to a mere
    // lookup.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture()) {
        textures.emplace_back(sprite->texture());
    }
    for (const auto& child : node.children()) collectTextures(*child, textures);
}

TEST_F(Login, TheHubKeepsNoPictureThatOnlyTheLoginShowed) {
    launch();
    tap("btEnterGame");
    waitForWidget("loginBtn");
    // The references are weak so that this list does not itself keep the login's textures alive,
    // which would defeat the test.
    std::vector<engine::Weak<engine::Texture>> login;
    collectTextures(*scene(), login);
    // With nothing collected, the loop at the end would pass without checking anything.
    ASSERT_FALSE(login.empty());

    logIn();
    wait(5);
    std::vector<engine::Weak<engine::Texture>> hub;
    collectTextures(*scene(), hub);
    const auto onHub = [&](const engine::Texture* texture) {
        return std::any_of(hub.begin(), hub.end(), [&](const auto& shown) { return shown.get() == texture; });
    };
    for (const auto& texture : login) {
        // A texture that has been freed leaves an empty reference and passes. One that is still
        // alive must be drawn by the hub too: of five login textures with three freed, the other
        // two must both be found there.
        if (texture) EXPECT_TRUE(onHub(texture)) << texture->width() << " x " << texture->height();
    }
}

TEST_F(Login, ATextWithASeparatorIsNotSent) {
    // Beside the separators that frame it, a text may also complete one.
    for (const char* name : {"veteran!DP!String!P!sandbox", "veteran!DP", "P!veteran"}) {
        submitLogin(name);
        waitForText(g_Text("input_has_separator"));
        // A request sent by mistake needs time to reach the server. Checked right after the
        // notice, the list could be empty either way.
        wait(1);
        EXPECT_TRUE(server().requests("login").empty()) << name;
    }
}

TEST_F(Login, TheListIsAskedForAgainUntilItComes) {
    // The fault has to be in place before the launch, because the client asks for the list as it
    // starts.
    server().inject({.kind = Fault::Kind::Damage, .match = "servers"});
    launch();
    wait(5);
    // No server name after five seconds means that the damaged answer was not shown, so the next
    // wait can only be met by a later, sound one.
    EXPECT_FALSE(sees("lbServerName"));
    waitForWidget("lbServerName");
}

// The form stands still but for what is typed, so its frames show only what changed: the part of it that another
// window lay over must be shown again all the same.
TEST_F(Login, TheFormShowsWholeAgainOnceAnotherWindowNoLongerLiesOverIt) {
    engine::GlWindow* window = realWindow();
    if (!window) GTEST_SKIP() << "only a real window is covered by others";
    submitLogin("veteran", "guess");
    waitForText(server().requests("login").back().error);
    wait(0.5f);
    if (!coverAndUncover(*window)) fail("the display never said that the window was laid bare");
    wait(0.5f);  // frames are shown and read back
    // Typing changes the password field alone. The rest of the form must therefore come back
    // because it was uncovered, not because its content changed.
    typeInto("TF_password", "guess again");
    wait(0.5f);
}

TEST_F(Login, TheBackKeyAsksTheHostToQuitWhichAsksThePlayer) {
    logIn();
    desktop::LeaveBox& box = host().leaveBox();
    // A choice takes both a press and a release at the same button, handed straight to the host's
    // box and not to the game's touch handling.
    const auto choose = [&](desktop::LeaveBox::Button button) {
        box.onPress(box.buttonPosition(button));
        box.onDrag(engine::TouchPhase::Ended, box.buttonPosition(button));
    };
    pressBackKey();
    waitFor([&] { return box.isOpen(); }, "the host's question");
    wait(0.5f);  // in a real window, the question is read back as shown
    // The host draws it over the game.
    auto* cover = show(engine::Sprite::createWithTexture(engine::Texture::create(box.paint())), {0, 0});
    // The highest z-order puts the picture above its siblings. It exists for the screenshot only
    // and is removed before the box is answered.
    cover->setZOrder(std::numeric_limits<int>::max());
    saveScreen("leave-box");
    cover->removeFromParent();

    choose(desktop::LeaveBox::Button::Stay);
    // After Stay, a second goes by so that a game that was ending after all would have ended
    // before the checks.
    wait(1);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_NE(MainLogic::getInstance(), nullptr);

    pressBackKey();
    waitFor([&] { return box.isOpen(); }, "the host's question");
    choose(desktop::LeaveBox::Button::Leave);
    waitFor([] { return engine::Director::instance().hasEnded(); }, "the game to end");
    // Once the game has ended the lookup returns null, so a caller that can run this late must
    // check the result.
    EXPECT_EQ(MainLogic::getInstance(), nullptr);
}

TEST_F(Link, AFailingServerEndsInTheRetryBox) {
    launch();
    waitForWidget("lbServerName");
    tap("btEnterGame");
    // The fault matches the login alone and lasts until it is cleared, so the client's own repeats
    // cannot get through before the box appears.
    server().inject({.kind = Fault::Kind::Answer500, .match = "login", .times = Fault::kUntilCleared});
    wait(1);
    typeInto("TF_account", "veteran");
    typeInto("TF_password", sandbox::Sandbox::password());
    EngineTest::tap(waitForWidget("loginBtn")->worldCenter());
    wait(3);
    EXPECT_TRUE(g_GetLoadingNode()->IsStarted());
    saveScreen("waiting");

    waitForText(g_Text("messagebox_network"), 45);
    EXPECT_GT(server().requests("login").size(), 20u) << "it was sent again meanwhile";
    saveScreen("retry-box");

    // The last try fails only now, and so does the one that the player asks for.
    engine::HttpResponse late;
    // The retry box is already open when this empty response is handed to the client's delegate,
    // so one more result comes in that no request of this moment has caused.
    Singleton<WWHttp>::getInstance()->delegate->HttpResponse(&late);
    server().clearFaults();
    // The endless fault must be lifted first, or no retry could succeed. The fresh one hits the
    // login that the player's tap sends, and the client still has to reach the hub.
    server().inject({.kind = Fault::Kind::Answer500, .match = "login"});
    tap("tbSure");
    waitForNode<cMainScene>();
}

TEST_F(Link, GivingUpReturnsToTheServerSelectionAndAnotherServerGetsTheHeartbeats) {
    logIn();
    server().inject({.kind = Fault::Kind::Answer500, .times = Fault::kUntilCleared});
    // This call only gives the client a request to send, which then runs into the fault until the
    // box offers to cancel.
    MainLogic::getInstance()->loadPlayerStaminaAndEnergy(g_GetPlayerId());
    waitForWidget("tbCancel", 45);
    // The faults go before the cancel, since the server selection and the second login need
    // answers again.
    server().clearFaults();
    tap("tbCancel");
    waitForWidget("btEnterGame");
    EXPECT_EQ(g_GetPlayerId(), 0);

    tap("btShowServers");
    tap("S2 Moonbay");
    logIn("rival");
    // A link that still belonged to the first login would send its heartbeats with server 1.
    EXPECT_EQ(server().requests("heartbeat").back().server, 2);
}

TEST_F(Link, HeartbeatsSetTheClockAndTwoUnansweredOnesReconnect) {
    logIn();
    server().advanceTime(5000);
    wait(kHeartbeatInterval);
    // The server has just jumped 5000 ahead, so the lag is far above 30 until a heartbeat's answer
    // sets the client's clock.
    waitInRealTime([&] { return server().now() - g_GetServerTime() <= kHeartbeatInterval; }, "the clock to be set");

    int reconnects = 0;
    // A comparison counts as 0 or 1, so only lines with exactly this text are added up. The sink
    // refers to a local variable and must be taken out before the test returns.
    engine::setLogSink([&](std::string_view line) { reconnects += line == "socket reconnect"; });
    server().inject({.kind = Fault::Kind::Drop, .match = "heartbeat", .times = 2});
    // Two intervals lose two heartbeats without a reconnect. It comes in the third: none after 60
    // seconds, one after 90.
    wait(2 * kHeartbeatInterval);
    EXPECT_EQ(reconnects, 0);
    wait(kHeartbeatInterval);
    EXPECT_EQ(reconnects, 1);
    engine::setLogSink({});
}

TEST_F(Link, AMoneyPushThatArrivesInPiecesShowsItsBox) {
    logIn();
    server().inject({.kind = Fault::Kind::SplitPush});
    server().push(g_GetPlayerId(), R"({"type":20,"msg":{"addMoney":60,"money":777}})");
    waitForText(g_Text("exchangeMoney_num", 60));
    // The two amounts have different uses: 60 appears in the text of the box, while 777 becomes
    // the balance as it stands and is not added to the old one.
    EXPECT_EQ(g_GetPlayerData()->money, 777);
    saveScreen("money-push");
    tap("tbSure");
    EXPECT_EQ(screen::find<cMessageBoxTip>(), nullptr);
}

// A push comes on the clock, which the frames of a fast machine outrun: a wait for it holds as long on the clock as it
// was given in game time.
TEST_F(Link, APushThatComesLaterOnTheClockThanTheWaitsFramesIsWaitedFor) {
    logIn();
    // The player's id is read here, on the test's own thread. The jthread joins when it goes out
    // of scope, so the captured fixture outlives it.
    const std::jthread later([this, player = g_GetPlayerId()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server().push(player, R"({"type":20,"msg":{"addMoney":60,"money":777}})");
    });
    waitForText(g_Text("exchangeMoney_num", 60), 1);
}

TEST_F(Link, ASecondLoginOfTheAccountLogsThisOneOut) {
    logIn();
    // The second login calls the service directly, beside the client, which learns of it only
    // through the notice.
    server().call("loginService", "login", {"veteran", sandbox::Sandbox::password(), "tmk"});
    waitInRealTime([] { return seesText("somewhere else"); }, "the notice");
    tap("tbSure");
    waitForWidget("btEnterGame");
    EXPECT_FALSE(MainLogic::getInstance()->IsPlayerValid());
}

TEST_F(Link, TheBackgroundClosesTheSocketAndTheForegroundOpensItAgain) {
    logIn();
    // The id is noted while the player is logged in, as both waits ask the server about this one
    // player.
    const int playerId = g_GetPlayerId();
    AppDelegate::enterBackground();
    waitInRealTime([&] { return !server().isConnected(playerId); }, "the socket to close");
    AppDelegate::enterForeground();
    waitInRealTime([&] { return server().isConnected(playerId); }, "the socket to connect");
}

TEST_F(Link, AMessageBoxFollowsAFadeAndSkipsATargetThatHasGone) {
    // This frame leaves bars around the scene, so the box does not sit at height zero and a
    // position lost on the way to the next scene would be noticed.
    engine::View::instance().setFrameSize({540, 960});
    launch();
    bool called = false;
    // The callback is tied to the present scene as its target. The weak reference lets the test
    // see when the box itself is gone.
    const engine::Weak<cMessageBoxTip> box = cMessageBoxTip::show("Still here", {scene(), [&] { called = true; }});
    const engine::Point position = box->position();
    EXPECT_GT(position.y, 0) << "the scene is letterboxed";

    // The fade ends the scene that the callback is tied to. The box must move on to the new scene,
    // and its button must then close it without making the call.
    engine::Director::instance().replaceScene(cSceneEx::create(), 1);
    wait(2);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), scene());
    EXPECT_EQ(box->position(), position);
    tap("tbSure");
    EXPECT_FALSE(box);
    EXPECT_FALSE(called);
}

TEST_F(Link, AMessageBoxRaisedDuringAFadeIsNotLost) {
    launch();
    engine::Director::instance().replaceScene(cSceneEx::create(), 1);
    // Half a second into a fade of one second, the box is raised while the scenes are still
    // changing.
    wait(0.5f);
    const engine::Weak<cMessageBoxTip> box = cMessageBoxTip::show("Just in time");
    wait(1);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), scene());
    tap("tbSure");
    EXPECT_FALSE(box);
}

TEST_F(Link, TheWaitOverlayFollowsTheRunningSceneAndShowsItsSpinnerWhenDue) {
    launch();
    waitForWidget("lbServerName");
    cLoadingLayer* overlay = g_GetLoadingNode();
    const engine::Node* backdrop = overlay->children().front();
    overlay->Start();
    // A pushed scene leaves the old one alive below it, which is the milder case: the overlay only
    // has to change its parent.
    engine::Director::instance().pushScene(cSceneEx::create());
    step();
    overlay->ParentNodeCheck();
    EXPECT_EQ(overlay->parent(), scene());
    EXPECT_FALSE(backdrop->isVisible()) << "the spinner came before its second";

    // This time the scene that holds the overlay is itself replaced, so the overlay must survive
    // the loss of its parent with its start still counting.
    engine::Director::instance().replaceScene(cSceneEx::create());
    step();
    overlay->ParentNodeCheck();
    EXPECT_EQ(overlay->parent(), scene());
    wait(1.2f);
    EXPECT_TRUE(backdrop->isVisible()) << "the replaced scene took the spinner with it";
    overlay->Stop();
}

TEST_F(Link, TheLoadingPageOffersAWayBackAfterAWhile) {
    launch();
    show(cLoadFullScreenNode::Create());
    EXPECT_NE(textOf("tipsTextArea"), "");
    EXPECT_FALSE(sees("loading_backButton"));
    waitForWidget("loading_backButton", 7);
    saveScreen("loading-page");
}

}  // namespace
