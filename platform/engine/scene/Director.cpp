/*
 * Runs the scene stack and the frame loop. Replacing, pushing and popping only alter the stack and
 * request a change; step() carries it out after the frame's actions and scheduled calls, so a
 * scene is not torn down beneath its own callback. During a fade the transition stands in as the
 * running scene, while m_shown stays the old one. Scenes taken off the stack wait in m_dropped
 * until they have stopped running.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/action/ActionManager.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

namespace engine {

Director& Director::instance() {
    return immortal<Director>();
}

Scene* Director::runningScene() const {
    return m_fade ? m_fade.get() : m_shown.get();
}

Scene* Director::topScene() const {
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

bool Director::isChangingScene() const {
    return m_changeRequested || m_fade;
}

Size Director::windowSize() const {
    return View::instance().designSize();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!verify(scene)) return;
    if (m_stack.empty()) return pushScene(scene, fadeSeconds);
    // The list keeps the old scene alive until it has exited.
    m_dropped.push_back(std::exchange(m_stack.back(), scene));
    requestChange(fadeSeconds);
}

void Director::pushScene(Scene* scene, float fadeSeconds) {
    if (!verify(scene)) return;
    m_stack.emplace_back(scene);
    m_ended = false;
    requestChange(fadeSeconds);
}

void Director::popScene(float fadeSeconds) {
    if (m_stack.size() <= 1) return end();
    m_dropped.push_back(m_stack.back());
    m_stack.pop_back();
    requestChange(fadeSeconds);
}

// Requests within one frame merge: the last fade time counts, and only the final top scene is
// shown.
void Director::requestChange(float fadeSeconds) {
    m_changeRequested = true;
    m_nextFadeSeconds = fadeSeconds;
}

void Director::step(float seconds) {
    if (m_endRequested) return purge();
    ++m_frameCount;
    ActionManager::instance().update(seconds);
    Scheduler::instance().tick(seconds);
    if (m_fade) m_fade->advance(seconds);
    // A new change cuts a fade short.
    if (m_fade && (m_fade->isOver() || m_changeRequested)) finishFade();
    if (m_changeRequested) changeScene();
    cleanUpDroppedScenes();
    // Draining last lets autoreleased objects survive the whole step.
    drainAutoreleasePool();
}

void Director::changeScene() {
    // Cleared first, so that a change requested by a scene as it enters is kept for the next step.
    m_changeRequested = false;
    const Ref<Scene> next = topScene();
    // A push undone by a pop in the same frame ends here.
    if (next.get() == m_shown.get()) return;
    if (m_nextFadeSeconds <= 0) return show(next);

    m_fade = make<FadeTransition>(m_shown, next, m_nextFadeSeconds);
    TouchDispatcher::instance().setEnabled(false);
    m_fade->onEnter();
    m_fade->onEnterFinished();
    // The new scene enters when the fade begins; show() later finds it running and only reports
    // the entry finished.
    next->onEnter();
}

void Director::finishFade() {
    // This reference keeps the transition alive after m_fade is reset, as its arriving scene is
    // still needed.
    const Ref<FadeTransition> fade = m_fade;
    // The old scene exits under the transition: that is how a message box knows to move on to the new one.
    if (m_shown) m_shown->onExit();
    // Emptied so that show() does not make the old scene exit again.
    m_shown.reset();
    fade->onExit();
    fade->cleanUp();
    m_fade.reset();
    TouchDispatcher::instance().setEnabled(true);
    show(fade->arriving());
}

void Director::show(Scene* scene) {
    if (m_shown) m_shown->onExit();
    m_shown = scene;
    // Views unregister themselves as they die, which must not undo what their successors register on entry.
    cleanUpDroppedScenes();
    if (!scene) return;
    if (!scene->isRunning()) scene->onEnter();
    scene->onEnterFinished();
}

void Director::cleanUpDroppedScenes() {
    // The list is swapped out first, so scenes put back do not disturb the loop. Running ones wait
    // for a later call, and one that is still on the stack is not cleaned up.
    for (const Ref<Scene>& scene : std::exchange(m_dropped, {})) {
        if (scene->isRunning()) {
            m_dropped.push_back(scene);
        } else if (std::find(m_stack.begin(), m_stack.end(), scene.get()) == m_stack.end()) {
            scene->cleanUp();
        }
    }
}

void Director::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (Scene* scene = runningScene()) scene->visit();
    renderer.endTarget();
}

Image Director::capture() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (Scene* scene = runningScene()) scene->visit();
    Image picture = renderer.readPixels();
    renderer.endTarget();
    return picture;
}

void Director::purge() {
    Scheduler::instance().clear();
    ActionManager::instance().clear();
    TouchDispatcher::instance().removeAll();

    // A fade is completed first, so its arriving scene becomes m_shown and exits normally below.
    if (m_fade) finishFade();
    m_dropped.insert(m_dropped.end(), m_stack.begin(), m_stack.end());
    // The stack must be empty before show(), or the cleanup would pass over its scenes as still in
    // use.
    m_stack.clear();
    show(nullptr);
    m_changeRequested = false;
    m_endRequested = false;
    m_ended = true;
    drainAutoreleasePool();

    // The hook runs once the scenes are gone but while the caches are still filled.
    if (m_purgeHook) m_purgeHook();

    AnimationCache::instance().clear();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    drainAutoreleasePool();
}

}  // namespace engine
