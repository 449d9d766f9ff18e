#include "tests/support/journey/Journey.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/app/AppDelegate.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/model/GameData.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "engine/input/TextInput.h"
#include "engine/io/FileSystem.h"
#include "engine/io/HttpWorker.h"
#include "engine/render/FramePainter.h"
#include "engine/text/TextHolder.h"
#include "engine/widget/ScrollPanel.h"
#include "sandbox/core/Game.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/services/PresentService.h"
#include "tavixsupport/resource/cResourceManager.h"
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
constexpr auto kRealPatienceAfterDamage = 5s;
constexpr uint32_t kMarkerType = 999;
constexpr uint32_t kMarkerId = 0x20000 | kMarkerType;
constexpr std::size_t kRequestsInReport = 8;

// How a journey tells the process of an earlier visit what to play.
constexpr char kVisitVariable[] = "VELMORA_VISIT";
constexpr char kDeviceVariable[] = "VELMORA_VISIT_DEVICE";
constexpr char kDamageVariable[] = "VELMORA_DAMAGE";

std::string markerText() {
    return JsonDocument::object().set("type", kMarkerType).print();
}

/// Waits in real time, for what other threads do.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = kRealPatience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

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
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child) {
        return false;
    }
    return ending == Journey::Ending::Quits ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void scrollIntoView(const Widget& widget) {
    for (Widget* ancestor = widget.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* list = dynamic_cast<engine::ScrollPanel*>(ancestor)) list->reveal(widget);
    }
}

}  // namespace

Journey::Journey() {
    const char* inherited = std::getenv(kDeviceVariable);
    m_deviceFolder = inherited ? inherited : tempFolder();
    const std::filesystem::path pack = std::filesystem::path(velmora::settings::kPackDir) / "package";
    engine::FileSystem::instance().setWritableRoot(m_deviceFolder / "data");
    if (const char* seed = std::getenv(kDamageVariable)) {
        m_damage = std::make_unique<Damage>(testName() + seed);
        engine::FileSystem::instance().setPackagedRoot(pack);
    } else {
        m_layouts = std::make_unique<LayoutWatch>(pack, packagedFolder());
        engine::FileSystem::instance().setPackagedRoot(packagedFolder());
        if (engine::FramePainter::checkAsked()) {
            m_painter = std::make_unique<engine::FramePainter>(engine::FramePainter::Keeping::Texture);
        }
    }
}

void Journey::TearDown() {
    if (m_painter) std::printf("%d frames drawn in part were checked\n", m_painter->checkedFrames());
    if (m_damage) endDamagedRun();
    saveOpenedLayouts();
}

Journey::~Journey() {
    quit();
}

sandbox::Sandbox& Journey::server() {
    if (!m_server) {
        sandbox::Options options = sandbox::Options::forTests();
        if (m_visits > 0) options.dataDir = m_deviceFolder / "sandbox";
        m_server.emplace(options);
        if (m_damage) {
            m_server->setRewriter([this](const std::string& method, const std::string& text) {
                return text == markerText() ? text : m_damage->apply(method, text);
            });
        }
    }
    return *m_server;
}

std::vector<std::string> Journey::lastRequest(const std::string& method) {
    const auto requests = server().requests(method);
    if (requests.empty()) fail("no request " + method + " was sent");
    return requests.back().params;
}

// Starting and stopping

void Journey::launch(const std::string& platform, std::function<engine::Scene*()> firstScene) {
    const std::string config = tempFolder() / "server.json";
    engine::saveFile(config, JsonDocument::object().set("SelectServer", server().serverListUrl()).print());
    m_host.emplace(desktop::DesktopHost::Options{.platformTag = platform});
    g_SetDeviceToken("journey");
    AppDelegate::launch({.serverConfig = config, .firstScene = std::move(firstScene)});
    frame();
}

void Journey::submitLogin(const std::string& account, const std::string& password) {
    if (!m_host) launch();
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
    server().transact([&](sandbox::Game& game) {
        if (hasAccount(game, account)) skipPresents(game, sandbox::playerOf(game, account));
    });
    if (m_damage) m_damage->setLoggingIn(true);
    submitLogin(account);
    waitFor([] { return dynamic_cast<cMainScene*>(scene()) != nullptr; }, "the main scene");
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
        if (number != wanted) return;
        visit();
        if (ending == Ending::IsKilled) fail("visit " + number + " was to be killed, and lived");
        if (m_damage) endDamagedRun();
        saveOpenedLayouts(".visit" + number);
        quit();
        EXPECT_THAT(takeMissing(), testing::IsEmpty());
        std::filesystem::remove_all(tempFolder());
        std::fflush(nullptr);
        std::_Exit(HasFailure());
    }

    setenv(kVisitVariable, number.c_str(), 1);
    setenv(kDeviceVariable, m_deviceFolder.c_str(), 1);
    const bool passed = runOwnTestAgain(ending);
    unsetenv(kVisitVariable);
    unsetenv(kDeviceVariable);
    if (!passed && m_damage) std::_Exit(EXIT_FAILURE);
    if (!passed) fail("visit " + number + " failed");
}

void Journey::quit() {
    if (!Director::instance().hasEnded()) Director::instance().purge();
    if (!m_server) return;
    for (const sandbox::Request& request : m_server->requests()) {
        EXPECT_FALSE(request.isDefect()) << request.service << "." << request.method << ": " << request.error;
    }
    m_server.reset();
}

void Journey::saveOpenedLayouts(const std::string& visit) {
    if (!m_layouts) return;
    const char* label = std::getenv("VELMORA_TEST_LABEL");
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    m_layouts->save(build / "layouts" / (label ? label : "unlabelled") / (testName() + visit + ".txt"));
}

// Time

void Journey::frame() {
    if (m_timeWaitsForNetwork && !eventually([] { return engine::HttpWorker::unfinishedCount() == 0; })) {
        fail("a transfer never ended");
    }
    step();
    if (m_layouts) m_layouts->poll();
    ++m_frames;
    if (m_painter && m_frames % kFramesBetweenChecks == 0) checkFrame();
    if (m_frames % kFramesPerSecond == 0) server().advanceTime(1);
    if (m_frames % kFramesBetweenPushChecks == 0) receivePushes();
}

void Journey::checkFrame() {
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    if (std::exchange(m_paintedScene, scene) != scene) m_painter->forget();
    m_painter->paint([scene] { scene->visit(); });
    if (!m_painter->mismatch().empty()) fail("a frame drawn in part differs from the whole: " + m_painter->mismatch());
}

void Journey::wait(float seconds) {
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Journey::waitFor(const std::function<bool()>& condition, const std::string& what, float seconds) {
    for (int waited = 0; !condition(); ++waited) {
        if (waited > seconds * kFramesPerSecond) fail("waited in vain for " + what);
        if (waited == kFramesBeforeExpectingPush) receivePushes();
        frame();
        // After damage most long waits are in vain, and looking costs more than a frame does.
        for (; m_damage && waited > kFramesBeforeExpectingPush && waited % kFramesPerSecond != 0; ++waited) frame();
    }
}

void Journey::waitInRealTime(const std::function<bool()>& condition, const std::string& what) {
    const bool happened = eventually(
        [&] {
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
            if (Director::instance().hasEnded()) return true;
            const bool busy = Director::instance().isChangingScene() || g_GetLoadingNode()->IsStarted();
            quiet = busy ? 0 : quiet + 1;
            return quiet >= kQuietFrames;
        },
        "requests and scene changes to end", 2 * kPatience);
}

void Journey::receivePushes() {
    KxServiceWrapper* channel = KxServiceWrapper::getInstance();
    if (!channel) return;
    const int playerId = g_GetPlayerId();
    if (!server().isConnected(playerId)) return;

    // Frames arrive in order, so once this one is here, all before it are.
    bool arrived = false;
    const KxServiceWrapper::KxCallBack onMarker = [&] { arrived = true; };
    channel->registerCallback(kMarkerId, onMarker);
    server().push(playerId, markerText());
    eventually(
        [&] {
            Director::instance().step(0);
            return arrived || !server().isConnected(playerId);
        },
        10s);
    channel->unregisterCallback(kMarkerId, onMarker);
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
    waitForWidget(path);
    settle();
    tap(waitForWidget(path));
}

void Journey::tap(Widget* widget) {
    if (!widget) fail("there is no such widget to tap");
    const engine::Ref<Widget> held = widget;
    settle();
    scrollIntoView(*widget);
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
    tap(waitForText(part));
}

void Journey::touch(Point point, Widget* expected) {
    const std::string what = expected ? expected->name() : "what was to be tapped";
    if (!engine::Rect({}, Director::instance().windowSize()).contains(point)) fail(what + " is off the screen");
    press(point);
    if (expected && expected->renderer()->isRunning() && !expected->isPressed()) fail(what + " did not get the touch");
    frame();
    release(point);
    frame();
    if (m_timeWaitsForNetwork) settle();
}

void Journey::typeInto(const std::string& path, const std::string& text) {
    tap(path);
    auto& keyboard = engine::TextInput::instance();
    if (!keyboard.receiver()) fail(path + " did not open the keyboard");
    for (auto left = textOf(path).size(); left > 0; --left) keyboard.deleteBackward();
    type(text);
    keyboard.finish();
    frame();
}

void Journey::drag(Point from, Point to) {
    settle();
    EngineTest::drag(from, to);
    settle();
}

// Failing

void Journey::endDamagedRun() {
    constexpr int kBlindTaps = 40;
    constexpr int kTapsBetweenPictures = 20;
    constexpr float kSecondsBetweenTaps = 0.4f;
    static bool ending = false;
    if (!std::exchange(ending, true) && m_host) {
        m_timeWaitsForNetwork = true;
        server().clearFaults();
        for (int taps = 0; taps < kBlindTaps && !Director::instance().hasEnded(); ++taps) {
            if (taps % kTapsBetweenPictures == 0) Director::instance().draw();
            EngineTest::tap(m_damage->blindTap());
            wait(kSecondsBetweenTaps);
        }
    }
    if (!Director::instance().hasEnded()) Director::instance().purge();
    m_server.reset();
    std::filesystem::remove_all(tempFolder());
    std::exit(EXIT_SUCCESS);
}

void Journey::fail(const std::string& message) {
    if (m_damage) {
        std::cout << "The journey ends early: " << message << std::endl;
        endDamagedRun();
    }
    std::string picture = "failed-" + testName();
    std::ranges::replace(picture, '/', '-');
    saveScreen(picture);
    const testing::TestPartResult failure(testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, message.c_str());
    ADD_FAILURE() << message << "\n" << report() << "\npicture: " << picture << ".png";
    throw testing::AssertionException(failure);
}

std::string Journey::report() {
    std::string text = screen::describe() + "\nlast requests:";
    const auto requests = m_server ? m_server->requests() : std::vector<sandbox::Request>();
    for (auto i = requests.size() - std::min(requests.size(), kRequestsInReport); i < requests.size(); ++i) {
        text += " " + requests[i].method;
        if (requests[i].errorCode != 0)
            text += "(" + std::to_string(requests[i].errorCode) + " " + requests[i].error + ")";
    }
    return text;
}
