#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Scene.h"

namespace engine {

class Image;

/// Runs the frames and keeps the stack of scenes. A change of scene takes effect on the next frame.
class Director {
public:
    static Director& instance();

    // Scenes. With a fade the picture goes to black and back within that many seconds, and touches are ignored.

    /// The scene on show; during a fade, the transition. Null before the first frame.
    Scene* runningScene() const;
    /// The top of the stack: the scene that is on show, or will be once pending changes and fades are over.
    Scene* topScene() const;
    bool isChangingScene() const;
    void runScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The covered scene exits without clean-up, and enters again when this one is popped.
    void pushScene(Scene* scene, float fadeSeconds = 0);
    /// Popping the last scene ends the director.
    void popScene(float fadeSeconds = 0);
    int sceneCount() const { return static_cast<int>(m_stack.size()); }

    // The window, in points

    Size windowSize() const;
    Size visibleSize() const { return windowSize(); }
    Point visibleOrigin() const { return {}; }
    float contentScaleFactor() const { return 1; }

    // Frames

    /// Advances timers and actions, changes scene if asked to, and drains the autorelease pool. Needs no GL.
    void step(float seconds);
    /// Draws the running scene into the window's back buffer.
    void draw();
    /// Draws the running scene and reads the picture back, one pixel per pixel of the view.
    Image capture();
    uint64_t frameCount() const { return m_frameCount; }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// Tells the host whether to run frames; an application in the background does not.
    bool isAnimating() const { return m_animating; }
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }

    // Shutting down

    /// Purges on the next frame, after which `hasEnded` tells the host to quit.
    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }
    /// Stops the scheduler, drops touch handlers and scenes, calls the hook, and only then empties the caches.
    void purge();
    void setPurgeHook(std::function<void()> hook) { m_purgeHook = std::move(hook); }

private:
    void requestChange(float fadeSeconds);
    void changeScene();
    void finishFade();
    void show(Scene* scene);
    void cleanUpDroppedScenes();

    std::vector<Ref<Scene>> m_stack;
    std::vector<Ref<Scene>> m_dropped;
    Ref<Scene> m_shown;
    Ref<FadeTransition> m_fade;
    std::function<void()> m_purgeHook;
    uint64_t m_frameCount = 0;
    float m_frameInterval = 1.0f / 60;
    float m_nextFadeSeconds = 0;
    bool m_changeRequested = false;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
};

}  // namespace engine
