#pragma once

#include "engine/widget/Widget.h"

namespace engine {

/// The input manager of a widget tree: finds the widget under a finger and keeps it informed until the finger lifts.
class WidgetInput {
public:
    virtual ~WidgetInput() = default;

    void setRoot(Widget* root) { m_root = root; }

    /// True when a widget was hit.
    bool touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point);
    void touchCancelled(Point point);
    /// Empties the selection without any event reaching the widgets.
    void dropTouch();
    bool isTouchDown() const { return m_touchDown; }

protected:
    void startTouch(Point point);
    /// Selects and presses the topmost widget under the point. Hidden and disabled branches are skipped, but the
    /// root's own visibility is not asked.
    bool pressTopmost(Widget* widget, Point point);

    Widget* m_root = nullptr;
    Widget::Children m_selected;
    Point m_beganPoint;
    bool m_touchDown = false;

private:
    Widget::Children takeSelection();
};

}  // namespace engine
