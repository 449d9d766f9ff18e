#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Damage.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

struct DisplayWatch;

/// An SDL window with the current OpenGL ES 2 context. A process opens one and keeps it while it draws.
class GlWindow {
public:
    struct Options {
        std::string title;
        int width = 640;
        int height = 960;
        /// Draws off screen, and needs no display.
        bool headless = false;
    };

    /// Opens a resizable HiDPI window and sets the view's frame size. Null, with the reason in `error`, on failure.
    static std::unique_ptr<GlWindow> open(const Options& options, std::string& error);
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return m_window; }
    Size drawableSize() const;
    /// Shows what was drawn, by a swap, which leaves the back buffer undefined.
    void present();
    /// Whether the window can show a frame box by box at all, as it can where the X server's GL presents.
    bool copiesBoxes() const { return m_copyBoxes != nullptr; }
    /// Readies the window for the next frame, and says whether it can be shown box by box: the window keeps its
    /// picture, the display has refused nothing, and the drawable has said that it has the window's size since the
    /// last swap. A back buffer takes a new size of the window only at a swap, so after a change of size it is
    /// swapped before the frame is drawn, and frames are swapped until the drawable says it has the size.
    bool prepareFrame();
    /// Shows these boxes of what was drawn, and keeps the picture. Only when `prepareFrame` said so for this frame.
    /// False, with nothing shown, when the drawable no longer has the size confirmed: the frame must be drawn whole
    /// and swapped.
    bool present(const Damage& drawn);
    /// The first request of this window's that the display refused, as its log said; empty while there is none.
    /// Since then every frame is shown whole, by a swap.
    const std::string& refusal() const;
    /// What the window shows, read back from the display: empty where there is none, or it cannot be read.
    Image shown() const;

private:
    using CopyBoxes = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void findBoxCopy();
    void watchDisplay();
    void unwatchDisplay();
    void askSize();
    bool drawableIs(const PixelBox& size) const;
    void swap();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    CopyBoxes m_copyBoxes = nullptr;
    void* m_display = nullptr;  // the X display of a window on one, whichever presents
    unsigned long m_xWindow = 0;
    unsigned long m_drawable = 0;
    std::unique_ptr<DisplayWatch> m_watch;  // on an X display
    /// The size that the drawable said it had after the last swap, if it said.
    std::optional<PixelBox> m_confirmed;
    std::optional<PixelBox> m_swappedFor;  // the size of the window when a frame was last swapped before it was drawn
    bool m_copying = false;                // as `prepareFrame` said for this frame
    bool m_swapFailed = false;
};

/// Tells the player of a problem in a system dialog, and the log; without a display, only the log.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
