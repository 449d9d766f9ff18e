#include "engine/widget/WidgetInput.h"

namespace engine {

bool WidgetInput::touchBegan(Point point) {
    startTouch(point);
    return pressTopmost(m_root, point);
}

void WidgetInput::startTouch(Point point) {
    // One finger at a time: an earlier one loses its widget.
    dropTouch();
    m_beganPoint = point;
    m_touchDown = true;
}

bool WidgetInput::pressTopmost(Widget* widget, Point point) {
    if (!widget || !widget->isEnabled() || (!widget->isVisible() && widget != m_root)) return false;
    const Widget::Children& children = widget->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (pressTopmost(*child, point)) return true;
    }
    if (!widget->isTouchEnabled() || !widget->hitTest(point) || !widget->isInsideClippingAncestors(point)) return false;
    const Ref<Widget> keepAlive = m_selected.emplace_back(widget);
    widget->touchBegan(point);
    return true;
}

void WidgetInput::touchMoved(Point point) {
    for (const Ref<Widget>& widget : Widget::Children(m_selected)) widget->touchMoved(point);
}

void WidgetInput::touchEnded(Point point) {
    for (const Ref<Widget>& widget : takeSelection()) widget->touchEnded(point);
}

void WidgetInput::touchCancelled(Point point) {
    for (const Ref<Widget>& widget : takeSelection()) widget->touchCancelled(point);
}

void WidgetInput::dropTouch() {
    for (const Ref<Widget>& widget : takeSelection()) widget->touchDropped();
}

/// Emptied before any listener runs, so that one which ends the touch itself cannot end it twice.
Widget::Children WidgetInput::takeSelection() {
    m_touchDown = false;
    return std::exchange(m_selected, {});
}

}  // namespace engine
