#pragma once

#include "engine/input/Touch.h"
#include "engine/widget/WidgetInput.h"

/// The input manager of a `UILayerEx`: the engine's, with a forced release and a view of the touched widgets.
class UIInputManagerEx : public engine::WidgetInput {
public:
    /// True when a widget was hit.
    virtual bool onTouchBeganEx(engine::Touch* touch);
    virtual bool checkEventWidgetEx(engine::Point point);
    /// Ends the touch for the selected widgets, where the finger is now. False for a null touch.
    virtual bool releaseTouch(engine::Touch* touch);
    virtual const engine::Widget::Children& GetSelectedWidgets() const { return m_selected; }

    bool setTouchDown(bool down);
    /// Selects and presses the topmost visible, enabled, touchable widget of a branch that lies under the point.
    bool checkTouchEventEx(engine::Widget* widget, engine::Point point) { return pressTopmost(widget, point); }
};
