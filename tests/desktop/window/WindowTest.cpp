/*
 * Pushes made-up SDL events into the queue, lets a desktop::Window run a few frames, and checks
 * what reached the scene, the overlay and the handlers. Posting handles nothing by itself: the
 * events wait in order until run() takes them. SDL counts y down from the top and the engine
 * counts it up from the bottom, so a press at y = 900 in the 960 high window arrives as y = 60.
 */
#include "desktop/Window.h"

#include <csignal>

#include "engine/control/EditBox.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Remembers where it was touched.
struct Pad : Layer {
    bool onTouchBegan(Touch* touch) override {
        points.push_back(touch->location());
        return true;
    }
    void onTouchMoved(Touch* touch) override { points.push_back(touch->location()); }
    void onBackKey() override { ++backKeys; }

    std::vector<Point> points;
    int backKeys = 0;
};

/// Covers the lower half of the screen.
struct Sheet : desktop::Overlay {
    void draw() override { Renderer::instance().fillRect(area, EngineTest::kGreen); }
    bool onPress(Point point) override { return area.contains(point); }
    void onDrag(TouchPhase phase, Point) override { phases.push_back(phase); }
    bool onBackKey() override { return true; }

    Rect area{0, 0, 640, 480};
    std::vector<TouchPhase> phases;
};

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window = desktop::Window::open({.screenshot = "unused.png"}, error);
        ASSERT_TRUE(window) << error;
        pad->setTouchEnabled(true);
        pad->setBackKeyEnabled(true);
    }

    static void post(SDL_Event event) { SDL_PushEvent(&event); }
    static void postButton(Uint32 type, int x, int y) {
        post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    static void postMotion(int x, int y) { post({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void postKey(SDL_Keycode key, Uint16 modifiers = 0) {
        post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }
    static void postWindowEvent(Uint8 what) { post({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    std::unique_ptr<desktop::Window> window;
    Pad* pad = show(make<Pad>().get());
};

TEST_F(WindowTest, TheMouseTouchesInPointsWithOneMoveAFrame) {
    View::instance().setDesignSize({320, 480});
    postMotion(1, 1);
    postButton(SDL_MOUSEBUTTONDOWN, 100, 60);
    postMotion(110, 60);
    postMotion(120, 160);
    window->run(1);
    // The design size is half the window's 640 x 960, so (100, 60) becomes (50, 30) and, counted
    // from the bottom, (50, 450). The motion before the press gives no point, and of the two after
    // it the last one counts: (120, 160) gives (60, 400).
    EXPECT_THAT(pad->points, ElementsAre(IsNear({50, 450}), IsNear({60, 400})));
}

TEST_F(WindowTest, AnOverlayIsDrawnOnTopAndAskedFirst) {
    Sheet sheet;
    window->addOverlay(sheet);
    postButton(SDL_MOUSEBUTTONDOWN, 100, 900);
    postMotion(100, 100);
    postButton(SDL_MOUSEBUTTONUP, 100, 100);
    postButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    postKey(SDLK_ESCAPE);
    window->run(1);

    // The first press lands in the sheet, which then keeps the drag even at y = 860, outside its
    // area. The second press starts there and so goes to the pad.
    EXPECT_THAT(sheet.phases, ElementsAre(TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_THAT(pad->points, ElementsAre(IsNear({100, 860})));
    EXPECT_EQ(pad->backKeys, 0);
    EXPECT_THAT(window->capture().pixel(100, 900), IsColor(kGreen));
}

TEST_F(WindowTest, KeysEditTextAndEscapeLeavesTheBoxBeforeItGoesBack) {
    EditBox* box = show(EditBox::create({300, 50}, nullptr));
    box->attachKeyboard();
    SDL_SetClipboardText("code\n");
    SDL_StartTextInput();
    post({.text = {.type = SDL_TEXTINPUT, .text = "my!"}});
    postKey(SDLK_BACKSPACE);
    postKey(SDLK_v, KMOD_LCTRL);
    postKey(SDLK_ESCAPE);
    // The first Escape has detached the box, so this Backspace must change nothing and the next
    // Escape reaches the pad.
    postKey(SDLK_BACKSPACE);
    postKey(SDLK_ESCAPE);
    window->run(1);
    EXPECT_EQ(box->text(), "mycode");
    EXPECT_EQ(pad->backKeys, 1);
}

TEST_F(WindowTest, MinimisingIsReportedOnceAndSigtermEndsTheRun) {
    std::vector<bool> changes;
    window->setBackgroundHandler([&](bool inBackground) { changes.push_back(inBackground); });
    for (const auto what : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        postWindowEvent(what);
    }
    // run() has no frame count here, so the signal is what ends it. If the window did not catch
    // SIGTERM, its default action would end the test process.
    pad->scheduleOnce({pad, [] { std::raise(SIGTERM); }}, 0.05f);
    window->run();
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(WindowTest, AStillPictureIsShownOnceWhileTheTimersRunOn) {
    std::string error;
    const auto shown = desktop::Window::open({}, error);  // drawn and presented, as a window on a display is
    ASSERT_TRUE(shown) << error;
    ColorLayer* patch = show(ColorLayer::create(kRed, {10, 10}));
    int ticks = 0;
    pad->schedule({pad, [&ticks] { ++ticks; }});

    shown->run(3);
    // Three frames run but nothing changes after the first, so one is presented. Moving the patch
    // and the exposed event add one each, while the timer ticks 3 + 2 + 2 = 7 times.
    EXPECT_EQ(shown->presentedFrames(), 1);
    patch->setPosition(20, 0);
    shown->run(2);
    EXPECT_EQ(shown->presentedFrames(), 2);
    postWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    shown->run(2);
    EXPECT_EQ(shown->presentedFrames(), 3);
    EXPECT_EQ(ticks, 7);
}

}  // namespace
