#pragma once

#include <optional>

#include "desktop/host/DesktopHost.h"
#include "sandbox/Sandbox.h"
#include "sandbox/domain/Rewards.h"
#include "tests/support/EngineTest.h"
#include "tests/support/journey/Screen.h"

class Damage;
class LayoutWatch;

namespace engine {
class FramePainter;
class FramePresenter;
class GlWindow;
}  // namespace engine

/// Plays the real game against a sandbox of its own, the way a player would:
///
///     TEST_F(Journey, BuysAPotion) {
///         logIn("veteran");
///         tap("shopButton");
///         tap("potion/buy");
///         waitForText("Thank you");
///         EXPECT_EQ(server().player("veteran").propCount(kPotion), 1);
///         saveScreen("shop");
///     }
///
/// Game time is stepped, and stands still while a transfer is on the wire or a page is tried apart, so that a journey
/// runs alike on a busy machine. The server's clock moves with it. A step that cannot be taken ends the test with what
/// is on the screen, the last requests and a picture. So does a missing file, text or widget, and a request the sandbox
/// does not know.
///
/// With a seed in VELMORA_DAMAGE, the journey is played with damaged replies (tests/robustness/damage).
class Journey : public EngineTest {
public:
    static constexpr float kPatience = 30;

    Journey();
    ~Journey() override;

    // The world

    /// Starts on first use. Arrange a player before logging in.
    sandbox::Sandbox& server();
    /// Before the first use of the server: lets it start as one that runs on its own does, on ports that it keeps and
    /// with a data folder, so that `restartServer` may start it again where its clients look for it.
    void keepServerPorts();
    /// Stops the server, with its clients' connections open, and starts it again on the same ports and data folder,
    /// its clock where it stood.
    void restartServer();
    /// There once the game has been launched.
    desktop::DesktopHost& host() { return *m_host; }
    /// The parameters of the last request with this method.
    std::vector<std::string> lastRequest(const std::string& method);

    // Starting and stopping

    /// Starts the game, on a store's build when `platform` is its tag.
    void launch(const std::string& platform = "tmk", std::function<engine::Scene*()> firstScene = {});
    /// From the server selection, launching first if need be, to just after the login's reply.
    void submitLogin(const std::string& account, const std::string& password = sandbox::Sandbox::password());
    /// All the way to the main scene, with the push socket connected. The daily and the level presents, whose
    /// popups would cover the hub, are passed over: `submitLogin` leaves them.
    void logIn(const std::string& account = "veteran");
    /// From level 10 the paper lies over the first hub of a login, and of a new day. `logIn` puts it away.
    void closeDailyPaper();
    enum class Ending { Quits, IsKilled };
    /// Plays `visit` in a process of its own, on the same device and server state, and quits the game; or expects the
    /// process to be killed on the way. What follows is a restart. Call it before anything else in the test, once for
    /// each earlier visit.
    void earlierVisit(const std::function<void()>& visit, Ending ending = Ending::Quits);

    // Time

    /// Sets the server's clock a minute into the coming day, for a long journey that would otherwise meet a new day's
    /// paper and presents over the hub at some hours of the wall clock. Not the default: the device's clock stays at
    /// the present, and a journey that shows ages ("Last seen 3 h ago") needs the two clocks together.
    void startEarlyInADay();
    void wait(float seconds);
    /// Gives up after `seconds` of game time, and no sooner than as long on the clock.
    void waitFor(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);
    /// For what a socket does: frames run, but game time stands still.
    void waitInRealTime(const std::function<bool()>& condition, const std::string& what);
    /// Until no request is waiting and no scene is changing.
    void settle();
    /// Until everything that the server has pushed so far has been handed out.
    void receivePushes();
    /// The veteran's present for a payment made elsewhere is asked for as the store does after one, and its popup
    /// closed: a reply that changes what the player holds over whatever screen is open.
    void receivePresent(const sandbox::Reward& present);
    void receiveGoldPresent(int gold) { receivePresent({.gold = gold}); }
    /// Lets game time run on while a reply is delayed or a page is tried apart.
    void setTimeWaitsForNetwork(bool waits) { m_timeWaitsForNetwork = waits; }

    // Looking. Widget paths are those of screen::widgets.

    engine::Widget* waitForWidget(const std::string& path, float seconds = kPatience);
    void waitUntilGone(const std::string& path, float seconds = kPatience);
    /// Until some text on the screen contains `part`.
    engine::Node* waitForText(const std::string& part, float seconds = kPatience);
    template <class T>
    T* waitForNode(float seconds = kPatience) {
        waitFor([] { return screen::find<T>() != nullptr; }, typeid(T).name(), seconds);
        return screen::find<T>();
    }
    static bool sees(const std::string& path) { return screen::widget(path) != nullptr; }
    static bool seesText(const std::string& part) { return screen::textNode(part) != nullptr; }
    std::string textOf(const std::string& path);

    // Acting. Each of these waits for its widget, and settles before and after.

    /// Scrolls the widget into view and taps it. It must be on the screen and, if it takes touches, get this one.
    void tap(const std::string& path);
    void tap(engine::Widget* widget);
    void tap(const engine::Node* node);
    void tap(engine::Point point);
    /// For what is built in code and has no name: taps where a text is drawn.
    void tapText(const std::string& part);
    /// Replaces what a text field holds.
    void typeInto(const std::string& path, const std::string& text);
    void drag(engine::Point from, engine::Point to);
    /// Gives the real window this size in pixels, as the player would by dragging its edge, and waits until it has
    /// it. The window opens in its usual size for the next test.
    void resizeWindow(int width, int height);
    /// Of the frames shown in a real window and read back, those that were drawn in part and copied box by box.
    int framesShownInPart() const { return m_framesCopied; }

    /// Ends the test.
    [[noreturn]] void fail(const std::string& message);

protected:
    void TearDown() override;

private:
    /// Lets the game run on with what it was told, taps about, and ends the process as a success.
    [[noreturn]] void endDamagedRun();
    void frame();
    /// Until no transfer is on the wire and no page is tried apart.
    void holdTimeForWorkApart();
    /// With the frame check asked for, draws a frame in part over the last one checked, and fails where it differs
    /// from the frame drawn whole.
    void checkFrame();
    /// In a real window, shows the frame as the game does, in part where it can, reads back what the window shows and
    /// fails on a refusal of the display and on any pixel that differs from the frame drawn whole.
    void checkShownFrame(engine::Scene& scene, engine::GlWindow& window);
    /// What the game's window draws: the scene, and what the host shows above it.
    void drawContent();
    /// Takes the real window's changes of size and losses of its picture.
    void followWindow();
    void touch(engine::Point point, engine::Widget* expected);
    void quit();
    /// Fails the test on the defects among the requests that the server has received.
    void checkRequests();
    std::string report();
    /// Under build/<preset>/layouts/<label>/, for tools/unopened_layouts.py.
    void saveOpenedLayouts(const std::string& visit = {});

    std::filesystem::path m_deviceFolder;
    std::unique_ptr<Damage> m_damage;
    /// Not for damaged replies, which show screens that the journey did not ask for.
    std::unique_ptr<LayoutWatch> m_layouts;
    std::unique_ptr<engine::FramePainter> m_painter;      // drawing off screen
    const void* m_paintedScene = nullptr;                 // only compared
    std::unique_ptr<engine::FramePresenter> m_presenter;  // in a real window
    std::optional<sandbox::Sandbox> m_server;
    std::optional<sandbox::Options> m_serverOptions;
    std::optional<desktop::DesktopHost> m_host;
    int m_visits = 0;
    int m_frames = 0;
    int m_framesShown = 0;  // read back from a real window
    int m_framesCopied = 0;
    bool m_timeWaitsForNetwork = true;
    std::optional<engine::Size> m_openedSize;  // of the real window, once resized
};
