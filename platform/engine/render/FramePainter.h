#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Damage.h"

namespace engine {

/// Draws the window's frames only where they differ from the last one, over what that one left behind.
///
/// Each frame is sketched first. Where the last frame's picture is kept, only the boxes where the two differ are
/// drawn again, each scissored, with everything that meets them in its order. Otherwise, and after `forget`, the
/// frame is drawn whole.
class FramePainter {
public:
    /// Where the last frame's picture lies between frames.
    enum class Keeping {
        /// Nowhere that can be trusted: every changed frame is drawn whole.
        Nothing,
        /// In the window's own back buffer, which shows a part of itself without being swapped.
        Window,
        /// In a texture of the window's size, which is what the frames are drawn into.
        Texture,
    };
    /// Each frame is drawn in at most this many boxes; beyond this share of the window, it is drawn whole.
    static constexpr size_t kMostBoxes = 8;
    static constexpr double kWholeShare = 0.7;
    /// Two boxes are drawn as one when that costs fewer pixels more than this: each box visits the scene again.
    static constexpr long kPixelsOfAVisit = 128 * 128;

    /// With `check`, a frame drawn in part is drawn whole too, over it, and the two are compared.
    explicit FramePainter(Keeping keeping, bool check = checkAsked());
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    /// Sketches the frame that `content` draws, and draws what must change. Returns the boxes of window pixels drawn,
    /// or none when the picture of the last frame still holds.
    Damage paint(const std::function<void()>& content);
    /// The next frame is drawn whole: the picture kept is lost, another scene begins, or it was drawn over.
    void forget() { m_forgotten = true; }
    /// Where the picture is kept from the next frame on. Once it is kept again, the next frame is drawn whole.
    void setKeeping(Keeping keeping);
    /// Whether the last frame painted was drawn whole.
    bool paintedWhole() const { return m_paintedWhole; }
    /// The framebuffer the frames are drawn into.
    unsigned framebuffer() const;

    /// Whether VELMORA_CHECK_FRAMES=1 asks every painter to check its frames. After a difference, the frame drawn
    /// whole is what is kept.
    static bool checkAsked();
    /// The first difference that the check found, empty while there is none.
    const std::string& mismatch() const { return m_mismatch; }
    /// Frames that the check compared.
    int checkedFrames() const { return m_checked; }

private:
    struct Picture;

    void check(const Damage& drawn, const std::function<void()>& content);

    Keeping m_keeping;
    bool m_checking;
    std::unique_ptr<Picture> m_kept;
    PixelBox m_window;
    bool m_forgotten = true;
    bool m_paintedWhole = true;
    std::string m_mismatch;
    int m_checked = 0;
};

}  // namespace engine
