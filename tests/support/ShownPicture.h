#pragma once

#include <functional>
#include <string>

#include "engine/render/Damage.h"
#include "engine/render/Image.h"

namespace engine {
class GlWindow;
}  // namespace engine

/// Draws what `content` draws, whole, into the window's back buffer, and reads it back top row first: what a real
/// window should show. Where the back buffer kept the picture on show, it is drawn over, which leaves it as it was
/// if that picture was right.
engine::Image drawnWhole(const std::function<void()>& content);

/// Empty where the window shows the frame; otherwise the first pixel that differs, from the top left, and the box
/// from the bottom left of those `drawn` that was shown over it, if any. A test may draw on a surface smaller than the
/// window, which lies in its bottom left corner.
std::string differenceOf(const engine::Image& shown, const engine::Image& frame, const engine::Damage& drawn = {});

/// "W x H at (X, Y)".
std::string describe(const engine::PixelBox& box);

/// Lays a window of another client over most of a real window and takes it away, as a player who switches windows
/// does. Returns once SDL has heard that the window was laid bare, and leaves what it heard for whoever follows the
/// window; false when it never heard.
bool coverAndUncover(const engine::GlWindow& window);
