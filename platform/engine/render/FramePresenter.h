#pragma once

#include <functional>

#include "engine/render/Damage.h"
#include "engine/render/FramePainter.h"

union SDL_Event;

namespace engine {

class GlWindow;

/// Shows a window's frames as the game does: each drawn in part and copied box by box while the window keeps its
/// picture, and otherwise drawn whole and swapped. Whatever shows frames in a window goes through here, so that what
/// the player sees is what is checked.
class FramePresenter {
public:
    /// What a frame showed.
    struct Shown {
        /// The boxes of window pixels drawn, none when the picture on show still held and nothing was shown.
        Damage drawn;
        /// Copied box by box, rather than swapped.
        bool copied = false;
        /// Copied, and drawn in part.
        bool inPart = false;
    };

    /// With `check`, a frame drawn in part is drawn whole too, over it, and the two are compared.
    explicit FramePresenter(GlWindow& window, bool check = FramePainter::checkAsked());

    /// Follows a change of the window's size or visibility. Returns whether its size was measured again.
    bool follow(const SDL_Event& event);
    /// Takes the drawable's size for the view's, and draws the next frame whole.
    void measure();
    /// The picture on show is lost, or was drawn over: the next frame is drawn whole.
    void forget() { m_painter.forget(); }
    /// Draws what `content` draws where it differs from the picture on show, and shows it. A frame of another scene
    /// than the last is drawn whole.
    Shown show(const void* scene, const std::function<void()>& content);

    const FramePainter& painter() const { return m_painter; }

private:
    GlWindow& m_window;
    FramePainter m_painter;
    const void* m_shownScene = nullptr;  // only compared
};

}  // namespace engine
