/*
 * Plays the client against a sandbox server in the same process, as a player would. Starting the
 * client starts the server and points the client at it; from then on taps, typing and waits go
 * through single frames, which step the director, move the server's clock and check the picture
 * now and then. Actions first let requests and scene changes settle, and a wait that runs out
 * fails the test. With damage asked for, the server's replies are spoilt on their way, and a
 * failure ends the process with success instead. Earlier visits run this same test in a child
 * process that shares the device's folder, so they must come before the server starts.
 */
#include "tests/support/journey/Journey.h"

#include <SDL.h>
#include <cxxabi.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainLogic.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/model/GameData.h"
#include "Classes/net/CoalescedRequest.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "desktop/Window.h"
#include "engine/input/TextInput.h"
#include "engine/io/FileSystem.h"
#include "engine/io/HttpWorker.h"
#include "engine/render/FramePainter.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/View.h"
#include "engine/text/TextHolder.h"
#include "engine/widget/ScrollPanel.h"
#include "sandbox/core/Days.h"
#include "sandbox/core/Game.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/domain/Rewards.h"
#include "sandbox/services/PresentService.h"
#include "sandbox/transport/HttpServer.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tests/sandbox/PushClient.h"
#include "tests/support/ShownPicture.h"
#include "tests/support/journey/Damage.h"
#include "tests/support/journey/LayoutWatch.h"
#include "velmora/Settings.h"

using namespace std::chrono_literals;
using engine::Director;
using engine::Point;
using engine::Widget;

namespace {

constexpr int kFramesPerSecond = 60;
/// Pushes travel in real time. Catching up this often keeps heartbeats answered, however fast game time runs.
constexpr int kFramesBetweenPushChecks = 20 * kFramesPerSecond;
constexpr int kFramesBeforeExpectingPush = 2 * kFramesPerSecond;
/// Checking every frame would take the journeys several times as long.
constexpr int kFramesBetweenChecks = 10;
constexpr auto kRealPatience = 60s;
/// Longer than every try of a page's trials may take in the slowest build before they are ended at their bounds.
constexpr auto kTrialPatience = 3min;
constexpr auto kRealPatienceAfterDamage = 5s;
constexpr uint32_t kMarkerType = 999;
// The marker is sent under its type but registered for under this id, which is 132071.
constexpr uint32_t kMarkerId = 0x20000 | kMarkerType;
constexpr std::size_t kRequestsInReport = 8;
/// A journey takes the server's clock a few minutes on; one that runs longer starts early in a day of its own.
constexpr std::int64_t kQuietBeforeADay = 8 * 60;

/// The present, or, in a day's last minutes, a little before them: a journey that met a new day would find its paper
/// and presents over the hub at those hours only. Being at most minutes behind the device's clock, the server's
/// shows ages ("Last seen 3 h ago") as the device reads them.
std::int64_t quietStart(std::int64_t now) {
    const std::int64_t today = (now + sandbox::kDayOffset) / sandbox::kSecondsPerDay;
    // Five minutes before a new day the start moves back to eight minutes before it; ten minutes
    // before, the present is the smaller and stays.
    return std::min(now, sandbox::startOfDay(static_cast<int>(today) + 1) - kQuietBeforeADay);
}

// How a journey tells the process of an earlier visit what to play.
constexpr char kVisitVariable[] = "VELMORA_VISIT";
constexpr char kDeviceVariable[] = "VELMORA_VISIT_DEVICE";
constexpr char kDamageVariable[] = "VELMORA_DAMAGE";

// The server's rewriter compares with this very text to let the marker through unharmed, so both
// must come from here.
std::string markerText() {
    return JsonDocument::object().set("type", kMarkerType).print();
}

/// Waits in real time, for what other threads do.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = kRealPatience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is asked before the deadline is looked at, so it runs at least once. Some
    // callers step the director inside it.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// Works only while a test runs. The names of parameterised tests hold slashes, which matter where
// the name becomes a file's.
std::string testName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + "." + test.name();
}

/// Whether it ended as expected: with success, or killed.
bool runOwnTestAgain(Journey::Ending ending) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + testName();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The child inherits the environment as it is now, which is how it learns its visit and its
    // device folder. The wait lasts until the child ends.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child) {
        return false;
    }
    return ending == Journey::Ending::Quits ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string nameOf(const engine::Scene& scene) {
    int status = 0;
    // The demangled name is allocated with malloc, so free has to release it. Where demangling
    // fails, the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(scene).name();
}

void scrollIntoView(const Widget& widget) {
    // Goes from the innermost list outwards, so a widget in a list within a list is revealed in
    // both.
    for (Widget* ancestor = widget.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* list = dynamic_cast<engine::ScrollPanel*>(ancestor)) list->reveal(widget);
    }
}

}  // namespace

Journey::Journey() {
    const char* inherited = std::getenv(kDeviceVariable);
    // In the process of an earlier visit the folder is the parent's, so what the visit leaves
    // there is what the later ones find.
    m_deviceFolder = inherited ? inherited : tempFolder();
    const std::filesystem::path pack = std::filesystem::path(velmora::settings::kPackDir) / "package";
    engine::FileSystem::instance().setWritableRoot(m_deviceFolder / "data");
    if (const char* seed = std::getenv(kDamageVariable)) {
        // The test's name is part of the seed, so one seed harms different journeys differently.
        m_damage = std::make_unique<Damage>(testName() + seed);
        engine::FileSystem::instance().setPackagedRoot(pack);
    } else {
        m_layouts = std::make_unique<LayoutWatch>(pack, packagedFolder());
        engine::FileSystem::instance().setPackagedRoot(packagedFolder());
        // Presenter and painter exclude each other, and a damaged run has neither, so its frames
        // are not compared.
        if (engine::GlWindow* window = realWindow()) {
            // What the window shows is read back and compared, rather than drawn twice.
            m_presenter = std::make_unique<engine::FramePresenter>(*window, false);
        } else if (engine::FramePainter::checkAsked()) {
            m_painter = std::make_unique<engine::FramePainter>(engine::FramePainter::Keeping::Texture);
        }
    }
}

void Journey::TearDown() {
    // Only a resize in a real window fills this, so the window is there. Later tests find it at
    // the size it had before.
    if (const auto opened = std::exchange(m_openedSize, std::nullopt)) {
        SDL_SetWindowSize(realWindow()->handle(), static_cast<int>(opened->width), static_cast<int>(opened->height));
    }
    if (realWindow()) {
        std::printf("%d frames shown in a real window were read back, %d of them shown in part\n", m_framesShown,
                    m_framesCopied);
    } else if (m_painter) {
        std::printf("%d frames drawn in part were checked\n", m_painter->checkedFrames());
    }
    // This does not return: a damaged run leaves the process here and saves no layouts.
    if (m_damage) endDamagedRun();
    saveOpenedLayouts();
}

Journey::~Journey() {
    quit();
}

sandbox::Sandbox& Journey::server() {
    // The server starts when it is first asked for, so options must be set before that.
    if (!m_server) {
        if (!m_serverOptions) {
            m_serverOptions = sandbox::Options::forTests();
            m_serverOptions->time = quietStart(*m_serverOptions->time);
        }
        // After an earlier visit the data lies in the device's folder, where the servers of parent
        // and child both look, so accounts outlive the process that made them.
        if (m_visits > 0) m_serverOptions->dataDir = m_deviceFolder / "sandbox";
        m_server.emplace(*m_serverOptions);
        if (m_damage) {
            m_server->setRewriter([this](const std::string& method, const std::string& text) {
                return text == markerText() ? text : m_damage->apply(method, text);
            });
        }
    }
    return *m_server;
}

void Journey::keepServerPorts() {
    if (m_server) fail("keepServerPorts must come before the server starts");
    // The list's port and one push port for each server above it.
    const std::optional<int> port = sandbox::freePorts(1 + sandbox::kServerCount);
    if (!port) fail("no free ports in a row for the server");
    // The port and the data folder are settled here once, so that a restarted server has the same
    // address and the same data.
    m_serverOptions = sandbox::Options::forTests();
    m_serverOptions->time = quietStart(*m_serverOptions->time);
    m_serverOptions->port = *port;
    m_serverOptions->dataDir = tempFolder() / "sandbox";
}

void Journey::restartServer() {
    if (!m_serverOptions || m_serverOptions->port == 0) fail("restartServer needs keepServerPorts");
    if (!m_server) return;
    // The clock goes on from where it stood; with the options' first time it would jump back.
    m_serverOptions->time = m_server->now();
    // The log of requests goes with the server, so it is checked before the server does.
    checkRequests();
    m_server.reset();
    server();
}

std::vector<std::string> Journey::lastRequest(const std::string& method) {
    const auto requests = server().requests(method);
    if (requests.empty()) fail("no request " + method + " was sent");
    return requests.back().params;
}

// Starting and stopping

void Journey::launch(const std::string& platform, std::function<engine::Scene*()> firstScene) {
    const std::string config = tempFolder() / "server.json";
    // Asking for the address starts the server, and the file must be written before the client
    // launches and is told of it.
    engine::saveFile(config, JsonDocument::object().set("SelectServer", server().serverListUrl()).print());
    m_host.emplace(desktop::DesktopHost::Options{.platformTag = platform});
    g_SetDeviceToken("journey");
    AppDelegate::launch({.serverConfig = config, .firstScene = std::move(firstScene)});
    frame();
}

void Journey::submitLogin(const std::string& account, const std::string& password) {
    if (!m_host) launch();
    // Where the login form is already on show, the way through the first screen is skipped.
    if (!sees("loginBtn")) {
        waitForWidget("lbServerName");
        tap("btEnterGame");
    }
    waitFor([] { return !nsTavixsuport::g_GetResouceManager()->IsUpdateing(); }, "the update to end");
    typeInto("TF_account", account);
    typeInto("TF_password", password);
    tap("loginBtn");
}

void Journey::logIn(const std::string& account) {
    // Presents left for an existing account are skipped on the server before the client logs in. A
    // new account has no player to skip them for yet.
    server().transact([&](sandbox::Game& game) {
        if (hasAccount(game, account)) skipPresents(game, sandbox::playerOf(game, account));
    });
    if (m_damage) m_damage->setLoggingIn(true);
    submitLogin(account);
    waitFor([] { return dynamic_cast<cMainScene*>(scene()) != nullptr; }, "the main scene");
    // The answer comes over the network in real time, so this wait spends no game time on it.
    waitInRealTime([] { return g_GetServerTime() != 0; }, "the first heartbeat's answer");
    settle();
    closeDailyPaper();
    if (m_damage) m_damage->setLoggingIn(false);
}

void Journey::closeDailyPaper() {
    if (sees("daily_paper_Panel")) tap("daily_paper_Panel/confirm_Button");
}

void Journey::earlierVisit(const std::function<void()>& visit, Ending ending) {
    if (m_server) fail("earlierVisit must come before anything else");
    const std::string number = std::to_string(++m_visits);
    if (const char* wanted = std::getenv(kVisitVariable)) {
        // The child runs the test from its start too. With visit 2 wanted, its first call returns
        // here and its second plays the visit and leaves the process, so nothing after that call
        // runs in the child.
        if (number != wanted) return;
        visit();
        // A visit that is to be killed must die inside its own function; to come back from it is
        // the failure.
        if (ending == Ending::IsKilled) fail("visit " + number + " was to be killed, and lived");
        if (m_damage) endDamagedRun();
        saveOpenedLayouts(".visit" + number);
        quit();
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
        // The quick exit below runs no destructors and flushes nothing, so the folder and the
        // output are seen to by hand. Its status is 1 after a failed expectation, which the parent
        // reads as a failed visit.
        std::filesystem::remove_all(tempFolder());
        std::fflush(nullptr);
        std::_Exit(HasFailure());
    }

    setenv(kVisitVariable, number.c_str(), 1);
    setenv(kDeviceVariable, m_deviceFolder.c_str(), 1);
    const bool passed = runOwnTestAgain(ending);
    // Unset again at once, or the parent would take itself for the child at its next visit.
    unsetenv(kVisitVariable);
    unsetenv(kDeviceVariable);
    // In a damaged run fail() ends with success, which would hide that the child crashed, so the
    // parent leaves with a failure directly.
    if (!passed && m_damage) std::_Exit(EXIT_FAILURE);
    if (!passed) fail("visit " + number + " failed");
}

void Journey::quit() {
    // The client ends while its server still runs. A second call finds the director ended and the
    // server gone, and does nothing, which lets the destructor call this after a test has done so.
    if (!Director::instance().hasEnded()) Director::instance().purge();
    if (!m_server) return;
    checkRequests();
    m_server.reset();
}

void Journey::checkRequests() {
    // Each defective request is reported on its own, and the test goes on. The server must exist
    // here; callers see to that.
    for (const sandbox::Request& request : m_server->requests()) {
        EXPECT_FALSE(request.isDefect()) << request.service << "." << request.method << ": " << request.error;
    }
}

void Journey::saveOpenedLayouts(const std::string& visit) {
    if (!m_layouts) return;
    const char* label = std::getenv("VELMORA_TEST_LABEL");
    // The build folder is two levels above the program: for /b/tests/run the list goes to
    // /b/layouts/unlabelled, or to a folder named after the label.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    m_layouts->save(build / "layouts" / (label ? label : "unlabelled") / (testName() + visit + ".txt"));
}

// Time

void Journey::startEarlyInADay() {
    int today = 0;
    server().transact([&](sandbox::Game& game) { today = game.today(); });
    // One minute into the next day rather than today's, so the server's clock moves forward and
    // nearly a whole day lies ahead.
    server().setTime(sandbox::startOfDay(today + 1) + 60);
}

void Journey::frame() {
    // Transfers are waited for before the step, so a slow reply costs real time but no frames, and
    // game time does not depend on the machine.
    if (m_timeWaitsForNetwork) holdTimeForWorkApart();
    step();
    if (m_layouts) m_layouts->poll();
    ++m_frames;
    if ((m_painter || m_presenter) && m_frames % kFramesBetweenChecks == 0) checkFrame();
    // Sixty frames make one second of the server's clock. Pushes are caught up with every 1200
    // frames, which is 20 seconds of it.
    if (m_frames % kFramesPerSecond == 0) server().advanceTime(1);
    if (m_frames % kFramesBetweenPushChecks == 0) receivePushes();
}

void Journey::holdTimeForWorkApart() {
    if (!eventually([] { return engine::HttpWorker::unfinishedCount() == 0; })) fail("a transfer never ended");
    // The web view looks at its trial in each frame, and these take no game time. They come sparingly, so that on a
    // machine of one processor the process apart has most of it.
    const auto deadline = std::chrono::steady_clock::now() + kTrialPatience;
    while (m_host && m_host->webView().isWaiting()) {
        if (std::chrono::steady_clock::now() > deadline) {
            fail("a page was still tried apart after " + std::to_string(kTrialPatience.count()) + " minutes");
        }
        std::this_thread::sleep_for(2ms);
        Director::instance().step(0);
    }
}

void Journey::checkFrame() {
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    if (m_presenter) return checkShownFrame(*scene, *realWindow());
    // The picture kept from another scene is no base for drawing in part, so it is dropped when
    // the scene changes.
    if (std::exchange(m_paintedScene, scene) != scene) m_painter->forget();
    m_painter->paint([this] { drawContent(); });
    if (!m_painter->mismatch().empty()) fail("a frame drawn in part differs from the whole: " + m_painter->mismatch());
}

void Journey::drawContent() {
    desktop::Window::drawContent(m_host ? m_host->overlays() : std::vector<desktop::Overlay*>());
}

void Journey::followWindow() {
    // The window's own events go to the presenter one by one, in order; whatever else has come is
    // thrown away after them, so the queue starts empty next time.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1) m_presenter->follow(event);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nobody presses keys or buttons on this display
}

void Journey::checkShownFrame(engine::Scene& scene, engine::GlWindow& window) {
    // The presenter must know of resizes and exposures before it decides what part to show.
    followWindow();
    const engine::FramePresenter::Shown presented = m_presenter->show(&scene, [this] { drawContent(); });
    const engine::Damage& drawn = presented.drawn;
    // Taken before the whole frame is drawn below, which goes into the same window's back buffer.
    const engine::Image shown = window.shown();
    ++m_framesShown;
    m_framesCopied += presented.inPart ? 1 : 0;
    const std::string screenName = nameOf(scene) + (presented.copied ? " (shown in part)" : " (swapped whole)");
    // A refusal by the display would also make the pictures differ, so it is reported first, as
    // the nearer cause.
    if (!window.refusal().empty()) {
        std::string boxes;
        for (const engine::PixelBox& box : drawn.boxes()) boxes += (boxes.empty() ? "" : ", ") + describe(box);
        fail("the display refused what showed " + screenName + ": " + window.refusal() + "; the boxes shown were " +
             boxes + " from the bottom left");
    }

    // The frame drawn whole, where the kept picture is: where it differs, the picture was wrong anyway.
    const engine::Image whole = drawnWhole([this] { drawContent(); });
    if (const std::string difference = differenceOf(shown, whole, drawn); !difference.empty()) {
        saveScreen("window-" + std::to_string(m_frames), shown);
        fail("the window showing " + screenName + " differs from the frame drawn whole: " + difference +
             "; picture: window-" + std::to_string(m_frames) + ".png");
    }
}

void Journey::wait(float seconds) {
    // Rounds to whole frames: 0.4 seconds are 24. Zero or less runs none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Journey::waitFor(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // What is waited for may be done on the clock, by the server's threads, a socket's or a process apart, which the
    // frames of a fast machine outrun. Past its frames, a wait goes on at the clock's pace until as long has passed
    // on the clock too.
    const auto floor = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    constexpr auto kFrameOnTheClock = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
    for (int waited = 0; !condition(); ++waited) {
        // A wait of 5 seconds has 300 frames at full speed. If these take one second on the clock,
        // it goes on slowly for the other four before it fails; a damaged run gives up without
        // them.
        if (waited > seconds * kFramesPerSecond) {
            if (m_damage || std::chrono::steady_clock::now() > floor) fail("waited in vain for " + what);
            std::this_thread::sleep_for(kFrameOnTheClock);
        }
        // The count passes this value once in a wait, after 120 frames, so pushes are fetched once
        // here. In a damaged run the condition is then asked at 121, 181, 241 and so on, once per
        // second of game time.
        if (waited == kFramesBeforeExpectingPush) receivePushes();
        frame();
        // After damage most long waits are in vain, and looking costs more than a frame does.
        for (; m_damage && waited > kFramesBeforeExpectingPush && waited % kFramesPerSecond != 0; ++waited) frame();
    }
}

void Journey::waitInRealTime(const std::function<bool()>& condition, const std::string& what) {
    const bool happened = eventually(
        [&] {
            // A step of zero handles what has arrived without moving game time on, and the
            // server's clock stands still as well.
            Director::instance().step(0);
            return condition();
        },
        m_damage ? kRealPatienceAfterDamage : kRealPatience);
    if (!happened) fail("waited in vain for " + what);
}

void Journey::settle() {
    // One reply often leads to the next request a frame later.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    waitFor(
        [&] {
            // Once the director has ended nothing more can come, and the parts asked below are not
            // to be touched.
            if (Director::instance().hasEnded()) return true;
            // The game's own requests show no wait, and a figure asked again waits for its interval.
            const bool busy =
                Director::instance().isChangingScene() || g_GetLoadingNode()->IsStarted() || CoalescedRequest::anyDue();
            // One busy look starts the count again. The first look counts as well, so on a quiet
            // screen settling takes two frames.
            quiet = busy ? 0 : quiet + 1;
            return quiet >= kQuietFrames;
        },
        "requests and scene changes to end", 2 * kPatience);
}

void Journey::receivePresent(const sandbox::Reward& present) {
    // The present goes to the account "veteran", so this suits a journey that plays as that one.
    server().arrange("veteran", [&](sandbox::Game& game, sandbox::Player& player) {
        sandbox::postReward(game, player, sandbox::Occasion::Payment, present);
    });
    MainLogic::getInstance()->payFirstPresent();
    waitForWidget("Middle_Sure_TextBtn");
    tap("Middle_Sure_TextBtn");
}

void Journey::receivePushes() {
    KxServiceWrapper* channel = KxServiceWrapper::getInstance();
    if (!channel) return;
    const int playerId = g_GetPlayerId();
    // Without a connection the marker could not arrive, and the wait for it would be in vain.
    if (!server().isConnected(playerId)) return;

    // Frames arrive in order, so once this one is here, all before it are.
    bool arrived = false;
    const KxServiceWrapper::KxCallBack onMarker = [&] { arrived = true; };
    // Registered before the marker is sent, so that it cannot slip by unheard.
    channel->registerCallback(kMarkerId, onMarker);
    server().push(playerId, markerText());
    // A flood takes a while on a slow machine, and what follows counts on all of it.
    const bool handedOut = eventually(
        [&] {
            Director::instance().step(0);
            // A connection lost on the way ends the wait too, and does not count as a failure.
            return arrived || !server().isConnected(playerId);
        },
        m_damage ? kRealPatienceAfterDamage : kRealPatience);
    // The callback refers to a local variable, so it must be gone before this returns.
    channel->unregisterCallback(kMarkerId, onMarker);
    if (!handedOut && !m_damage) fail("the pushes were not all handed out");
}

// Looking

Widget* Journey::waitForWidget(const std::string& path, float seconds) {
    waitFor([&] { return sees(path); }, "the widget " + path, seconds);
    return screen::widget(path);
}

void Journey::waitUntilGone(const std::string& path, float seconds) {
    waitFor([&] { return !sees(path); }, path + " to go", seconds);
}

engine::Node* Journey::waitForText(const std::string& part, float seconds) {
    waitFor([&] { return seesText(part); }, "the text \"" + part + "\"", seconds);
    return screen::textNode(part);
}

std::string Journey::textOf(const std::string& path) {
    const auto* holder = dynamic_cast<engine::TextHolder*>(waitForWidget(path));
    if (!holder) fail(path + " shows no text");
    return holder->text();
}

// Acting

void Journey::tap(const std::string& path) {
    // The frames of settling may rebuild the screen, so the widget is looked up again afterwards
    // rather than kept from the first wait.
    waitForWidget(path);
    settle();
    tap(waitForWidget(path));
}

void Journey::tap(Widget* widget) {
    if (!widget) fail("there is no such widget to tap");
    // Held because settling runs frames, in which the widget's parent may let go of it.
    const engine::Ref<Widget> held = widget;
    settle();
    scrollIntoView(*widget);
    // The place is read after settling and scrolling, since both may move it. A widget that takes
    // no touches itself is not expected to be pressed: the touch may belong to one around it.
    touch(widget->worldCenter(), widget->isTouchEnabled() ? widget : nullptr);
}

void Journey::tap(const engine::Node* node) {
    if (!node) fail("there is no such node to tap");
    const engine::Ref<const engine::Node> held = node;
    settle();
    touch(node->worldBoundingBox().center(), nullptr);
}

void Journey::tap(Point point) {
    settle();
    touch(point, nullptr);
}

void Journey::tapText(const std::string& part) {
    waitForText(part);
    settle();
    // Looked up anew, as settling may have replaced the node that was found first.
    tap(waitForText(part));
}

void Journey::touch(Point point, Widget* expected) {
    // The name is taken now for the messages, before the press can change anything.
    const std::string what = expected ? expected->name() : "what was to be tapped";
    if (!engine::Rect({}, Director::instance().windowSize()).contains(point)) fail(what + " is off the screen");
    press(point);
    // A widget that the press itself took off the stage is not blamed for missing the touch.
    if (expected && expected->renderer()->isRunning() && !expected->isPressed()) fail(what + " did not get the touch");
    // Press and release fall into different frames, so the client sees the widget pressed for one
    // of them.
    frame();
    release(point);
    frame();
    if (m_timeWaitsForNetwork) settle();
}

void Journey::typeInto(const std::string& path, const std::string& text) {
    tap(path);
    auto& keyboard = engine::TextInput::instance();
    if (!keyboard.receiver()) fail(path + " did not open the keyboard");
    // The old text is deleted from its end. The size counts bytes, which are never fewer than the
    // characters, so a text of several bytes per character is emptied too.
    for (auto left = textOf(path).size(); left > 0; --left) keyboard.deleteBackward();
    type(text);
    keyboard.finish();
    frame();
}

void Journey::drag(Point from, Point to) {
    settle();
    // The base class does the dragging; settling before it keeps things from moving under the
    // finger, and settling after it lets the consequences arrive.
    EngineTest::drag(from, to);
    settle();
}

void Journey::resizeWindow(int width, int height) {
    engine::GlWindow* window = realWindow();
    if (!window) fail("only a real window changes its size");
    // Only the first resize records the size, so several in one test still lead back to the one it
    // began with.
    if (!m_openedSize) m_openedSize = window->drawableSize();
    SDL_SetWindowSize(window->handle(), width, height);
    waitFor(
        [&] {
            // The new size is heard of through the window's events, so they are followed in each
            // round or the surface would keep its old size.
            followWindow();
            return engine::View::instance().surfaceSize() == engine::Size(width, height);
        },
        "the window to be " + std::to_string(width) + " x " + std::to_string(height));
}

// Failing

void Journey::endDamagedRun() {
    constexpr int kBlindTaps = 40;
    constexpr int kTapsBetweenPictures = 20;
    constexpr float kSecondsBetweenTaps = 0.4f;
    static bool ending = false;
    // A blind tap may itself end in fail(), which comes back here. The second time the taps are
    // skipped and the process leaves. Without a host no client was launched, and there is nothing
    // to tap.
    if (!std::exchange(ending, true) && m_host) {
        m_timeWaitsForNetwork = true;
        server().clearFaults();
        for (int taps = 0; taps < kBlindTaps && !Director::instance().hasEnded(); ++taps) {
            if (taps % kTapsBetweenPictures == 0) Director::instance().draw();
            // The base class taps without settling or looking for a target, as a blind tap has
            // none to expect. The 40 taps take 16 seconds of game time between them.
            EngineTest::tap(m_damage->blindTap());
            wait(kSecondsBetweenTaps);
        }
    }
    if (!Director::instance().hasEnded()) Director::instance().purge();
    m_server.reset();
    // Leaving by exit does not destroy the fixture, so its folder is removed here. Success is
    // reported whatever the journey met, so a crash on the way is what makes a damaged run fail.
    std::filesystem::remove_all(tempFolder());
    std::exit(EXIT_SUCCESS);
}

void Journey::fail(const std::string& message) {
    // In a damaged run this branch does not return, and no failure is recorded.
    if (m_damage) {
        std::cout << "The journey ends early: " << message << std::endl;
        endDamagedRun();
    }
    std::string picture = "failed-" + testName();
    // A slash in a parameterised test's name would otherwise point into a folder.
    std::ranges::replace(picture, '/', '-');
    saveScreen(picture);
    const testing::TestPartResult failure(testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str());
    // The failure is recorded before the throw, because googletest takes this exception as one
    // already reported. The throw then ends the test from however deep the helper was called.
    ADD_FAILURE() << message << "\n" << report() << "\npicture: " << picture << ".png";
    throw testing::AssertionException(failure);
}

std::string Journey::report() {
    std::string text = screen::describe() + "\nlast requests:";
    // Asks the member and not server(), which would start a new server just to report that it had
    // no requests.
    const auto requests = m_server ? m_server->requests() : std::vector<sandbox::Request>();
    // Of 12 requests the last 8 are listed, from index 4; with 3 the start is 0. Taking the
    // minimum first keeps the unsigned difference from wrapping.
    for (auto i = requests.size() - std::min(requests.size(), kRequestsInReport); i < requests.size(); ++i) {
        text += " " + requests[i].method;
        if (requests[i].errorCode != 0)
            text += "(" + std::to_string(requests[i].errorCode) + " " + requests[i].error + ")";
    }
    return text;
}
