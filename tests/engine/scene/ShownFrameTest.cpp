// Frames shown in a real window as the game shows them, while others on its display do what they may.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <memory>

#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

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
        followWindow();
        View::instance().setSurfaceSize(m_openedSize);
    }

    /// Takes the changes of the window's size that SDL has heard of.
    void followWindow() {
        SDL_PumpEvents();
        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1;) {
            m_presenter->follow(event);
        }
    }
    FramePresenter::Shown showFrame() {
        Scene* scene = Director::instance().runningScene();
        return m_presenter->show(scene, [scene] { scene->visit(); });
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
}

}  // namespace
