#include "engine/render/FramePresenter.h"

#include <SDL.h>

#include <utility>

#include "engine/render/GlWindow.h"
#include "engine/render/View.h"

namespace engine {

FramePresenter::FramePresenter(GlWindow& window, bool check)
    : m_window(window), m_painter(FramePainter::Keeping::Nothing, check) {}

bool FramePresenter::follow(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: measure(); return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: forget(); return false;
        default: return false;
    }
}

void FramePresenter::measure() {
    View::instance().setSurfaceSize(m_window.drawableSize());
    forget();
}

FramePresenter::Shown FramePresenter::show(const void* scene, const std::function<void()>& content) {
    if (std::exchange(m_shownScene, scene) != scene) forget();
    // Until the back buffer is known to have the window's size, and after the display refused a copy, frames that
    // changed are drawn whole and swapped.
    const bool copying = m_window.prepareFrame();
    m_painter.setKeeping(copying ? FramePainter::Keeping::Window : FramePainter::Keeping::Nothing);
    // Only what differs from the picture on show is drawn again, if anything: often only the timers have run.
    Shown shown{m_painter.paint(content)};
    if (shown.drawn.empty()) return shown;
    if (copying && m_window.present(shown.drawn)) {
        shown.copied = true;
        shown.inPart = !m_painter.paintedWhole();
        return shown;
    }
    if (copying) {
        // The window changed its size under the frame, and its back buffer may be new: all of it is drawn again.
        m_painter.setKeeping(FramePainter::Keeping::Nothing);
        forget();
        shown.drawn = m_painter.paint(content);
    }
    m_window.present();
    return shown;
}

}  // namespace engine
