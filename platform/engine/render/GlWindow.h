#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Damage.h"

struct SDL_Window;

namespace engine {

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
    /// Shows what was drawn.
    void present();
    /// Whether the window can show boxes of what was drawn and keep its picture for the next frame to draw over.
    bool keepsPicture() const { return m_copyBoxes != nullptr; }
    /// Shows these boxes of what was drawn, and keeps the picture. Only when `keepsPicture`.
    void present(const Damage& drawn);

private:
    using CopyBoxes = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void findBoxCopy();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    CopyBoxes m_copyBoxes = nullptr;
    void* m_display = nullptr;
    unsigned long m_drawable = 0;
};

/// Tells the player of a problem in a system dialog, and the log; without a display, only the log.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
