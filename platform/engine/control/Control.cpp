/*
 * Keeps the state flags of a control and passes its events to listeners; each setter stores its
 * flag and then calls needsLayout(), through which derived controls redraw.
 */
#include "engine/control/Control.h"

namespace engine {

Control::Control() {
    setIgnoreAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    setContentSize({});
    setCascadeColor(true);
    setCascadeOpacity(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Control::addListener(ControlEvent events, const ControlCallback& callback) {
    m_listeners.push_back({events, callback});
}

void Control::sendEvent(ControlEvent event) {
    // A listener may release the control, which is still passed to the listeners after it.
    const Ref<Control> keptAlive(this);
    const auto listeners = m_listeners;  // a listener may change the list
    for (const Listener& listener : listeners) {
        // True when the event's bit is among those listened for: for 96 (32 and 64), event 32
        // leaves 96 and matches, while event 1 gives 97 and does not.
        if ((listener.events | event) == listener.events) listener.callback(this, event);
    }
}

ControlState Control::state() const {
    if (!m_enabled) return ControlState::Disabled;
    if (m_highlighted) return ControlState::Highlighted;
    return m_selected ? ControlState::Selected : ControlState::Normal;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

bool Control::isTouchInside(Touch* touch) {
    return touch && Rect({}, contentSize()).contains(toNodeSpace(touch->location()));
}

bool Control::acceptsTouch(Touch* touch) {
    return m_enabled && isVisibleInTree() && isTouchInside(touch);
}

}  // namespace engine
