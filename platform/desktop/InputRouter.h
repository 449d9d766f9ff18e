#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "desktop/Overlay.h"

namespace desktop {

/// Turns the window's mouse, finger and key events into touches, text and the back key, for an overlay or the game.
class InputRouter {
public:
    /// `overlays` has the topmost last, and must outlive the router.
    explicit InputRouter(const std::vector<Overlay*>& overlays) : m_overlays(overlays) {}

    /// The window's size as mouse positions count it, which on a HiDPI screen is less than its pixels.
    void setWindowSize(engine::Size size) { m_windowSize = size; }

    void handle(const SDL_Event& event);
    /// Delivers the moves gathered since the last call. A fling goes by the last move, so there is one a frame
    /// however often the mouse reports.
    void flushMoves();
    void cancelPresses();

private:
    struct Press {
        Overlay* overlay;  // null when the game has it
        engine::Point location;
        bool moved = false;
    };

    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void pressBackKey();
    void press(int id, engine::Point location);
    void move(int id, engine::Point location);
    void release(int id, engine::Point location);

    const std::vector<Overlay*>& m_overlays;
    engine::Size m_windowSize{1, 1};
    std::map<int, Press> m_presses;
    bool m_composing = false;
};

}  // namespace desktop
