#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"

namespace desktop {

/// A view of the host's own, such as a web page, that lies above the game and is offered input first.
/// It works in the game's points.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Called each frame, before the game's step.
    virtual void update(float /*seconds*/) {}
    /// Draws through the engine's renderer.
    virtual void draw() = 0;

    /// Returns true to take the press, after which `onDrag` hears the rest of it and the game nothing.
    virtual bool onPress(engine::Point) { return false; }
    virtual void onDrag(engine::TouchPhase, engine::Point) {}
    /// Notches of the mouse wheel, positive away from the player.
    virtual void onWheel(float /*notches*/) {}
    /// Returns true to keep the key from the game.
    virtual bool onBackKey() { return false; }
};

}  // namespace desktop
