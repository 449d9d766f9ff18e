/*
 * Turns touches into button events and fits title and backgrounds to one common size. Changes of
 * state, looks or size settings end in needsLayout(), which computes the size, shows one
 * background and colours the title. A push runs from an accepted touch until it ends, is cancelled
 * or the button leaves the scene, and m_pushed marks it. Highlighting follows the finger during
 * the push, and events are sent after the state has changed.
 */
#include "engine/control/ControlButton.h"

#include "engine/scene/NineSlice.h"

namespace engine {
namespace {

constexpr Size kTitleMargin{16, 8};
constexpr int kBackgroundZ = -1;

/// The look of a state, or else the normal one.
template <class Look>
const Look* lookFor(const std::map<ControlState, Look>& looks, ControlState state) {
    auto found = looks.find(state);
    // Without a look for the state or a normal one the result is null, which callers must expect.
    if (found == looks.end()) found = looks.find(ControlState::Normal);
    return found == looks.end() ? nullptr : &found->second;
}

}  // namespace

bool ControlButton::init(Node* title, NineSlice* background) {
    if (title) {
        m_title = title;
        title->setAnchor({0.5f, 0.5f});
        addChild(title);
        if (const auto* colored = dynamic_cast<Colorable*>(title)) {
            m_titleColors[ControlState::Normal] = colored->color();
        }
    } else if (background) {
        m_preferredSize = background->contentSize();
    }
    setBackground(ControlState::Normal, background);
    return true;
}

void ControlButton::setTitleColor(ControlState state, Color3 color) {
    m_titleColors[state] = color;
    needsLayout();
}

NineSlice* ControlButton::background(ControlState state) const {
    const auto* found = lookFor(m_backgrounds, state);
    return found ? found->get() : nullptr;
}

void ControlButton::setBackground(ControlState state, NineSlice* background) {
    if (const auto old = m_backgrounds.extract(state)) old.mapped()->removeFromParent();
    if (background) {
        m_backgrounds[state] = background;
        background->setAnchor({0.5f, 0.5f});
        // A background may already be a child because it serves another state too; it is added
        // only once.
        if (background->parent() != this) addChild(background, kBackgroundZ);
    }
    needsLayout();
}

void ControlButton::setPreferredSize(Size size) {
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::setAdjustsBackground(bool adjusts) {
    m_adjustsBackground = adjusts;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // A release always passes false, so the zoom ends even if zooming was switched off during the
    // push.
    m_zoom.setPressed(*this, highlighted && m_zoomsOnTouch);
}

// A title of 100 by 20 gives 132 by 36 with its margins on both sides. It counts if the background
// is to adjust or there is none; otherwise the normal background's size does. With neither, the
// present size stays. A preferred width or height above 0 then replaces its own dimension only.
Size ControlButton::fittingSize() const {
    Size size = contentSize();
    const NineSlice* normal = background(ControlState::Normal);
    if (m_title && (m_adjustsBackground || !normal)) {
        const Size title = m_title->boundingBox().size;
        size = {title.width + 2 * kTitleMargin.width, title.height + 2 * kTitleMargin.height};
    } else if (normal) {
        size = normal->contentSize();
    }
    if (m_preferredSize.width > 0) size.width = m_preferredSize.width;
    if (m_preferredSize.height > 0) size.height = m_preferredSize.height;
    return size;
}

void ControlButton::needsLayout() {
    const Size size = fittingSize();
    Node::setContentSize(size);

    const NineSlice* shown = background(state());
    for (const auto& [state, background] : m_backgrounds) {
        // Compared by pointer and not by state, so the normal background also shows when it stands
        // in for a state without its own.
        background->setVisible(background == shown);
        background->setContentSize(size);
        background->setPosition(size.center());
    }
    if (!m_title) return;
    m_title->setPosition(size.center());
    auto* title = dynamic_cast<Colorable*>(m_title.get());
    if (const Color3* color = lookFor(m_titleColors, state()); title && color) title->setColor(*color);
}

bool ControlButton::onTouchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    m_pushed = true;
    setHighlighted(true);
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
    // Disabling or hiding the button during a push also counts as not pressed, so the highlight
    // goes at the next move.
    const bool pressed = m_pushed && acceptsTouch(touch);
    if (pressed != isHighlighted()) setHighlighted(pressed);
}

void ControlButton::onTouchEnded(Touch* touch) {
    if (!m_pushed) return;
    // Tested before endPush() ends the pressed look and its zoom.
    const bool inside = acceptsTouch(touch);
    endPush();
    // Sent last, since a listener may close what holds the button; no member is used after it.
    sendEvent(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*) {
    endPush();
    sendEvent(ControlEvent::TouchCancel);
}

void ControlButton::onExit() {
    // Ends the push without an event. A touch that ends later finds m_pushed false and is ignored.
    if (m_pushed) endPush();
    Control::onExit();
}

void ControlButton::endPush() {
    m_pushed = false;
    setHighlighted(false);
}

}  // namespace engine
