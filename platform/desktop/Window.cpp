/*
 * Runs the main loop of the game's window: take the events, step the overlays and the Director,
 * let m_presenter show the result, and sleep until the next frame is due. Input goes on to
 * m_input, while changes of the window also reach m_presenter and may end the presses under way.
 * Setting m_closing ends the loop at its next check. A headless run steps without showing
 * anything, and capture then draws the picture.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/input/TextInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

using engine::Director;
using engine::Renderer;
using engine::View;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr float kLongestStepSeconds = 0.25f;
constexpr int kIdleWaitMilliseconds = 100;
/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

/// SDL does so silently, and the game would then run where nobody can see or close it.
bool fellBackToNoDisplay() {
    // SDL_GetHint also sees the environment variable of that name, so an offscreen driver that was
    // asked for is not taken for a fallback.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

engine::Size windowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    const bool headless = !options.screenshot.empty();
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Without this, the click that brings the window to the front would not reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto surface = engine::GlWindow::open({"Velmora", options.width, options.height, headless}, error);
    if (!surface) return nullptr;
    if (!headless && fellBackToNoDisplay()) {
        error = "there is no display (--frames N --screenshot FILE runs without one)";
        return nullptr;
    }

    auto window = std::make_unique<Window>(std::move(surface));
    window->m_headless = headless;
    if (!headless) window->fitToDisplay();
    return window;
}

Window::Window(std::unique_ptr<engine::GlWindow> surface) : m_surface(std::move(surface)), m_presenter(*m_surface) {
    SDL_StopTextInput();  // an input method must not pop up before there is something to type into
    measure();
}

void Window::run(int frameLimit) {
    const Director& director = Director::instance();
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    // A limit of 0 means none. Only rounds that ran a frame are counted, so waiting does not use
    // up the limit.
    for (int frames = 0; frameLimit == 0 || frames < frameLimit;) {
        handleEvents();
        if (m_closing || director.hasEnded()) return;
        if (m_inBackground || !director.isAnimating()) {
            // With null the event stays in the queue for handleEvents, and the wait ends as soon
            // as one arrives. Resetting both times keeps the idle time out of the next step and
            // out of the frame schedule.
            SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
            lastFrame = nextFrame = Clock::now();
            continue;
        }

        const auto now = Clock::now();
        const float elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        // Headless steps have a fixed length, so the game time after N frames does not depend on
        // the machine's speed. Otherwise a stall of 3 seconds counts as 0.25.
        runFrame(m_headless ? director.frameInterval() : std::min(elapsed, kLongestStepSeconds));
        ++frames;

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.frameInterval()));
        // Counting from the planned time keeps the pace even, and a late frame is not made up for.
        // With an interval of 16 ms and a plan of 100, a frame done at 110 sleeps until 116; one
        // done at 130 does not sleep, and the next is planned for 146.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

// Draws the scene and the overlays as they stand, without stepping them. It needs no earlier
// drawing, so it works after a headless run.
engine::Image Window::capture() {
    Renderer::instance().beginFrame();
    drawContent(m_overlays);
    engine::Image picture = Renderer::instance().readPixels();
    Renderer::instance().endTarget();
    m_presenter.forget();  // the picture kept for the next frame was drawn over
    return picture;
}

void Window::fitToDisplay() {
    SDL_Window* window = m_surface->handle();
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) return;

    const engine::Size size = windowSize(window);
    // One scale for both sides keeps the window's shape. For 640x960 in a usable area of 1280x720
    // it is 0.92 * min(2, 0.75) = 0.69, which gives 441x662.
    const float scale = kLargestShareOfDisplay * std::min(room.w / size.width, room.h / size.height);
    if (scale >= 1) return;
    SDL_SetWindowSize(window, static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    measure();
}

void Window::measure() {
    m_presenter.measure();
    m_input.setWindowSize(windowSize(m_surface->handle()));
}

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {  // SDL reports SIGTERM and SIGINT so too
            m_closing = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // The router divides mouse positions by this size, so it has to be renewed before
            // later events in the queue are handled.
            if (m_presenter.follow(event)) m_input.setWindowSize(windowSize(m_surface->handle()));
            handleWindowEvent(event.window);
        } else {
            m_input.handle(event);
        }
    }
    m_input.flushMoves();
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Once the focus is gone, the release of a held button or finger may never arrive here,
        // and the press would stay open.
        case SDL_WINDOWEVENT_FOCUS_LOST: return m_input.cancelPresses();
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        default: return;
    }
}

void Window::setInBackground(bool inBackground) {
    // Restoring and maximizing both lead here, so a report that changes nothing stops before the
    // callback.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (inBackground) m_input.cancelPresses();
    if (!inBackground) m_presenter.forget();
    if (m_onBackground) m_onBackground(inBackground);
}

void Window::runFrame(float seconds) {
    for (Overlay* overlay : m_overlays) overlay->update(seconds);
    Director::instance().step(seconds);
    if (m_headless) return;

    updateKeyboard();
    const auto shown = m_presenter.show(Director::instance().runningScene(), [this] { drawContent(m_overlays); });
    // Nothing was drawn, so there is no new frame to count or to check.
    if (shown.drawn.empty()) return;
    ++m_presentedFrames;
    if (!frameMismatch().empty()) m_closing = true;
}

void Window::drawContent(const std::vector<Overlay*>& overlays) {
    // The overlays come after the scene and in list order, so the last one lies on top.
    // InputRouter offers presses from the end of the same order, so what is seen on top is asked
    // first.
    if (engine::Scene* scene = Director::instance().runningScene()) scene->visit();
    for (Overlay* overlay : overlays) overlay->draw();
}

void Window::updateKeyboard() {
    const engine::TextInputDelegate* receiver = engine::TextInput::instance().receiver();
    // This runs on every shown frame, but SDL is told only when the receiver changes.
    if (receiver == m_typist) return;
    m_typist = receiver;
    if (!receiver) return SDL_StopTextInput();

    const View& view = View::instance();
    // Turns surface pixels into window units: 0.5 for a surface 1280 wide in a window 640 wide.
    const float scale = windowSize(m_surface->handle()).width / view.surfaceSize().width;
    const engine::Rect area = receiver->textInputArea();
    // Points count upwards and window positions downwards, so the top edge is maxY. The opposite
    // corner is then the lower right one, and the extent comes out positive.
    const engine::Point topLeft = view.toPixels({area.minX(), area.maxY()}) * scale;
    const engine::Point extent = view.toPixels({area.maxX(), area.minY()}) * scale - topLeft;
    SDL_Rect place{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                   static_cast<int>(extent.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

}  // namespace desktop
