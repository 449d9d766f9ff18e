/*
 * Holds a picture read from a real window against the same frame drawn whole, and stirs up the
 * exposure that a switch of windows causes. Both pictures run from the top row down while damage
 * boxes count from the bottom, so the comparison turns rows over before it looks for the box to
 * blame. The covering window works over a display connection of its own and then watches SDL's
 * queue without taking anything out of it.
 */
#include "tests/support/ShownPicture.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "tests/support/EngineTest.h"

engine::Image drawnWhole(const std::function<void()>& content) {
    engine::Renderer& renderer = engine::Renderer::instance();
    renderer.beginFrame(std::nullopt, 0);
    content();
    renderer.flush();
    const engine::Size surface = engine::View::instance().surfaceSize();
    engine::Image whole(static_cast<int>(surface.width), static_cast<int>(surface.height));
    // Rows are packed without padding, as the image's buffer takes them; the setting stays in the
    // GL state afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, whole.width(), whole.height(), GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    renderer.endTarget();
    // GL hands over the bottom row first, so the rows are turned over to match the other picture.
    whole.flipVertically();
    return whole;
}

std::string describe(const engine::PixelBox& box) {
    return std::to_string(box.width) + " x " + std::to_string(box.height) + " at (" + std::to_string(box.x) + ", " +
           std::to_string(box.y) + ")";
}

std::string differenceOf(const engine::Image& shown, const engine::Image& frame, const engine::Damage& drawn) {
    // A window larger than the frame is fine; a smaller one cannot hold it, and reading on would
    // leave its rows.
    if (shown.width() < frame.width() || shown.height() < frame.height()) {
        return "the window is " + std::to_string(shown.width()) + " x " + std::to_string(shown.height()) +
               " pixels and the frame " + std::to_string(frame.width()) + " x " + std::to_string(frame.height());
    }
    // With a window 960 high and a frame 900 high this is 60: the frame's row 0 is compared with
    // the window's row 60.
    const int below = shown.height() - frame.height();
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const uint8_t* mine = shown.at(x, y + below);
            const uint8_t* theirs = frame.at(x, y);
            // Three bytes are compared, so a difference in alpha alone does not count.
            if (std::equal(mine, mine + 3, theirs)) continue;
            std::string place = "the pixel at (" + std::to_string(x) + ", " + std::to_string(y + below) +
                                ") from the top left shows " + testing::PrintToString(shown.pixel(x, y + below)) +
                                " where the frame has " + testing::PrintToString(frame.pixel(x, y));
            // Boxes count up from the bottom. In a frame 900 high, row 0 becomes y 899. The
            // frame's own height is enough, because window and frame share their bottom left
            // corner.
            const engine::PixelBox pixel{x, frame.height() - 1 - y, 1, 1};
            const auto box = std::ranges::find_if(drawn.boxes(), [&](const auto& b) { return b.contains(pixel); });
            return place + (box == drawn.boxes().end()
                                ? ", in no box shown this frame"
                                : ", in the box shown " + describe(*box) + " from the bottom left");
        }
    }
    return {};
}

namespace {

/// Whether SDL has an event of the window's being laid bare waiting, which it leaves waiting.
bool heardOfExposure() {
    SDL_PumpEvents();
    SDL_Event events[64];
    // Peeking copies up to 64 events and does not pump, hence the call before it. An error gives a
    // negative count, which is taken as no events below.
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(events, events + std::max(count, 0),
                       [](const SDL_Event& event) { return event.window.event == SDL_WINDOWEVENT_EXPOSED; });
}

}  // namespace

bool coverAndUncover(const engine::GlWindow& window) {
    // A second connection makes the cover another client's window. The pointer closes it on each
    // way out, and does nothing where none was opened.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> other(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!other) return false;
    Display* display = other.get();
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(window.handle(), &left, &top);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    constexpr int kBare = 40;  // a margin left showing, as a smaller window leaves
    // Over a window of 640 x 960 the cover is 560 x 880. X refuses a window without width or
    // height, so tiny windows still get one pixel.
    const ::Window cover = XCreateSimpleWindow(display, DefaultRootWindow(display), left + kBare, top + kBare,
                                               static_cast<unsigned>(std::max(width - 2 * kBare, 1)),
                                               static_cast<unsigned>(std::max(height - 2 * kBare, 1)), 0, 0,
                                               BlackPixel(display, DefaultScreen(display)));
    // Each sync waits until the display has handled the requests, so the cover has been dealt with
    // before its removal is asked for.
    XMapRaised(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
    // The display says so at once; SDL hears of it when it next reads what came, on a busy machine a while later.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!heardOfExposure()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
