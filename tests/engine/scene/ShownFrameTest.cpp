// Frames shown in a real window as the game shows them, while others on its display do what they may.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShownPicture.h"

using namespace engine;

namespace {

/// Another client of the window's display, as a window manager or a tool that resizes windows is.
struct OtherClient {
    OtherClient() : display(XOpenDisplay(nullptr), &XCloseDisplay) {}
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display;
};

Window xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

class ShownFrameTest : public EngineTest {
protected:
    void SetUp() override {
        m_window = realWindow();
        if (!m_window) GTEST_SKIP() << "only a real window shows its frames on a display";
        m_openedSize = m_window->drawableSize();
        m_presenter = std::make_unique<FramePresenter>(*m_window, false);
    }
    void TearDown() override {
        if (!m_window) return;
        SDL_SetWindowSize(m_window->handle(), int(m_openedSize.width), int(m_openedSize.height));
        // Until the back buffer has the size again, as the tests that follow draw into it.
        for (int frame = 0; frame < 20; ++frame) {
            followWindow();
            m_presenter->forget();
            if (showFrame().copied || (!m_window->copiesBoxes() && frame > 2)) break;
        }
        View::instance().setSurfaceSize(m_openedSize);
    }

    /// Takes the changes of the window's size and the losses of its picture that SDL has heard of. Says whether the
    /// display said that a part of the window was laid bare.
    bool followWindow() {
        SDL_PumpEvents();
        bool exposed = false;
        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1;) {
            m_presenter->follow(event);
            exposed |= event.window.event == SDL_WINDOWEVENT_EXPOSED;
        }
        return exposed;
    }
    FramePresenter::Shown showFrame() {
        Scene* scene = Director::instance().runningScene();
        return m_presenter->show(scene, [scene] { scene->visit(); });
    }
    /// Empty where the window shows what the scene draws whole.
    std::string shownDifference(const Damage& drawn = {}) {
        Scene* scene = Director::instance().runningScene();
        const Image shown = m_window->shown();
        const std::string difference = differenceOf(shown, drawnWhole([scene] { scene->visit(); }), drawn);
        if (!difference.empty()) saveScreen(testing::UnitTest::GetInstance()->current_test_info()->name(), shown);
        return difference;
    }
    /// Shows frames of a figure that moves until one is copied box by box, which the window does once the drawable
    /// has said that it has the window's size.
    bool showUntilCopied(Node& moving) {
        for (int frame = 0; frame < 10; ++frame) {
            followWindow();
            moving.setPosition(moving.position() + Point{1, 0});
            if (showFrame().copied) return true;
        }
        return false;
    }

    GlWindow* m_window = nullptr;
    Size m_openedSize;
    std::unique_ptr<FramePresenter> m_presenter;
};

// A burst of sizes during a battle: the drawable was resized after it said its size and before the window heard of
// it, so a box copied by the size confirmed reached past its new edge. The display refused it, and every frame since
// was swapped whole.
TEST_F(ShownFrameTest, AWindowResizedBeforeItHearsOfItShowsTheFrameWholeAndCopiesBoxesAgainAfter) {
    if (!m_window->copiesBoxes()) GTEST_SKIP() << "this display shows frames by swaps only";
    const OtherClient other;
    ASSERT_TRUE(other.display);
    show(ColorLayer::create(kWhite));
    Node* moving = show(ColorLayer::create(kRed, {20, 20}), {100, 850});  // near the top
    SDL_SetWindowSize(m_window->handle(), 600, 900);
    followWindow();
    ASSERT_EQ(View::instance().surfaceSize(), Size(600, 900));

    // The first frame of the size is swapped twice and confirmed; the drawable then shrinks.
    EXPECT_FALSE(showFrame().copied);
    XResizeWindow(other.display.get(), xWindowOf(m_window->handle()), 600, 500);
    XSync(other.display.get(), False);
    moving->setPosition(102, 850);
    const FramePresenter::Shown shown = showFrame();
    EXPECT_FALSE(shown.copied);
    EXPECT_EQ(m_window->refusal(), "");

    followWindow();
    EXPECT_EQ(View::instance().surfaceSize(), Size(600, 500));
    EXPECT_TRUE(showUntilCopied(*moving)) << "frames are shown in part again";
    EXPECT_EQ(m_window->refusal(), "");
    EXPECT_EQ(shownDifference(), "");
}

// A window of another program laid over the game's and taken away again, as a player switches windows: the display
// keeps no picture of what was covered, so the game must show that part again, though nothing in its scene changed.
TEST_F(ShownFrameTest, AWindowCoveredAndUncoveredByAnotherShowsAllOfItsPictureAgain) {
    show(ColorLayer::create(kWhite));
    Node* moving = show(ColorLayer::create(kRed, {20, 20}), {100, 100});
    if (m_window->copiesBoxes()) ASSERT_TRUE(showUntilCopied(*moving));
    for (int frame = 0; frame < 3; ++frame) showFrame();
    ASSERT_EQ(shownDifference(), "");

    ASSERT_TRUE(coverAndUncover(*m_window)) << "the display never said that the window was laid bare";
    ASSERT_TRUE(followWindow());

    const FramePresenter::Shown shown = showFrame();
    EXPECT_EQ(m_window->refusal(), "");
    EXPECT_EQ(shownDifference(shown.drawn), "");
    // And as the game goes on, shown in part where it can.
    moving->setPosition(moving->position() + Point{3, 0});
    const FramePresenter::Shown next = showFrame();
    EXPECT_EQ(shownDifference(next.drawn), "");
}

int errorsCounted = 0;

int countError(Display*, XErrorEvent*) {
    ++errorsCounted;
    return 0;
}

/// Set for this program started again to open the first window of its process on the display of the one that
/// started it.
constexpr char kFirstWindowVariable[] = "VELMORA_FIRST_WINDOW";

void openAndCloseTheFirstWindow() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Started for as long as the test runs, since SDL puts back what it found when it ends.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    XSetErrorHandler(countError);
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::open({.title = "first", .width = 64, .height = 64}, error);
    ASSERT_TRUE(window) << error;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->handle(), &info));
    Display* display = info.info.x11.display;

    // Another's request on the window's display, for a window that is not there.
    XMapWindow(display, xWindowOf(window->handle()) + 0x7777);
    XSync(display, False);
    EXPECT_EQ(errorsCounted, 1) << "the error went to the handler that was there before";
    EXPECT_EQ(window->refusal(), "") << "the window took another's error for its own";

    window.reset();
    EXPECT_EQ(XSetErrorHandler(countError), &countError) << "the handler displaced is back";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window's handler of X errors took every error on its display for a refusal of its own, and stayed after it
// closed. This runs where the window is the first of its process.
TEST(DisplayErrors, AWindowTakesOnlyTheErrorsOfItsOwnRequestsAndPutsBackTheHandlerThatItDisplaced) {
    if (std::getenv(kFirstWindowVariable)) {
        openAndCloseTheFirstWindow();
        // Says only how the test went: what the system's libraries keep at exit is not the window's.
        std::fflush(nullptr);
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    if (!EngineTest::realWindow()) GTEST_SKIP() << "only a real window is on an X display";
    const std::string filter = std::string("--gtest_filter=") +
                               testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                               testing::UnitTest::GetInstance()->current_test_info()->name();
    setenv(kFirstWindowVariable, "1", 1);
    char* arguments[] = {const_cast<char*>("first-window"), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ);
    unsetenv(kFirstWindowVariable);
    ASSERT_EQ(spawned, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
