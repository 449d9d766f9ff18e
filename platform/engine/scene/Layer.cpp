/*
 * Keeps a layer's touch and back key registrations in step with its settings. The setters store
 * their value at any time but pass it on only while the layer is running. Entering the scene
 * registers from the stored flags, and leaving it takes both handlers away.
 */
#include "engine/scene/Layer.h"

#include <utility>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/View.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(View::instance().designSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled) refreshTouchHandler();
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) != mode) refreshTouchHandler();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority) refreshTouchHandler();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (std::exchange(m_swallowsTouches, swallows) != swallows) refreshTouchHandler();
}

void Layer::refreshTouchHandler() {
    if (!isRunning()) return;
    // Removed first even when touches stay enabled, so that the new mode, priority or swallow flag
    // replaces the old registration.
    TouchDispatcher::instance().removeHandler(this);
    if (m_touchEnabled) registerForTouches();
}

void Layer::registerForTouches() {
    if (m_touchMode == TouchMode::AllAtOnce) {
        TouchDispatcher::instance().addAllAtOnceHandler(this, m_touchPriority);
    } else {
        TouchDispatcher::instance().addHandler(this, m_touchPriority, m_swallowsTouches);
    }
}

Touches Layer::claimedTouches() const {
    return TouchDispatcher::instance().claimedTouches(this);
}

void Layer::setBackKeyEnabled(bool enabled) {
    // The exchange comes before the running test, so a layer outside the scene still remembers the
    // flag for onEnter.
    if (std::exchange(m_backKeyEnabled, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        BackKey::instance().addHandler(this);
    } else {
        BackKey::instance().removeHandler(this);
    }
}

void Layer::onEnter() {
    // Before the children enter, so that at equal priority they are asked first.
    if (m_touchEnabled) registerForTouches();
    if (m_backKeyEnabled) BackKey::instance().addHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Removal does not look at the flags, so a direct call to registerForTouches is undone too.
    TouchDispatcher::instance().removeHandler(this);
    BackKey::instance().removeHandler(this);
    Node::onExit();
}

}  // namespace engine
