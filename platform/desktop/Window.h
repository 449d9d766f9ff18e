#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/InputRouter.h"
#include "desktop/Options.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"

namespace desktop {

/// The game's window: it feeds the director input and sixty frames a second until the player leaves.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    explicit Window(std::unique_ptr<engine::GlWindow> surface);

    /// Goes above the overlays added before. It is not owned, and must last for as long as the window runs.
    void addOverlay(Overlay& overlay) { m_overlays.push_back(&overlay); }
    /// Called with true when the window is minimised, and with false when it is restored.
    void setBackgroundHandler(std::function<void(bool inBackground)> handler) { m_onBackground = std::move(handler); }

    /// Returns when the window is closed, on SIGTERM, when the director ends, or after `frameLimit` frames if not 0.
    void run(int frameLimit = 0);
    /// The picture as it is now, overlays included.
    engine::Image capture();
    /// How many frames have been drawn and shown: those that showed no change were not.
    int presentedFrames() const { return m_presentedFrames; }
    /// What a window of the game shows in a frame: the running scene, and above it the overlays in their order. What
    /// shows the game's frames elsewhere draws this too.
    static void drawContent(const std::vector<Overlay*>& overlays);
    /// With the frame check on, the first pixel where a frame drawn in part differed from the whole; the run ends.
    const std::string& frameMismatch() const { return m_presenter.painter().mismatch(); }
    /// The frames drawn in part that the frame check compared.
    int checkedFrames() const { return m_presenter.painter().checkedFrames(); }

private:
    void fitToDisplay();
    void measure();
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void runFrame(float seconds);
    void updateKeyboard();

    std::unique_ptr<engine::GlWindow> m_surface;
    engine::FramePresenter m_presenter;
    std::vector<Overlay*> m_overlays;
    InputRouter m_input{m_overlays};
    std::function<void(bool)> m_onBackground;
    const void* m_typist = nullptr;  // who had the keyboard in the last frame; only compared
    int m_presentedFrames = 0;
    bool m_headless = false;
    bool m_inBackground = false;
    bool m_closing = false;
};

}  // namespace desktop
