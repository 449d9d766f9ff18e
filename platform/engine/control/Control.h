#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Colorable.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// Bits, to be combined with `|`.
enum class ControlEvent : unsigned {
    TouchDown = 1,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Is given the control and the one event that happened.
using ControlCallback = Callback<Node*, ControlEvent>;

/// Base of the things that a finger operates outside a menu: it has a state, and tells listeners of events.
class Control : public Colored<Layer> {
public:
    static constexpr int kTouchPriority = 1;

    /// Touch-enabled, without a size, and placed by its centre.
    Control();

    void addListener(ControlEvent events, const ControlCallback& callback);
    virtual void sendEvent(ControlEvent event);

    /// Disabled wins over highlighted, and that over selected.
    ControlState state() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    virtual bool isTouchInside(Touch* touch);
    /// Brings the look up to date. Called after every change of state.
    virtual void needsLayout() {}

protected:
    /// Whether the control is enabled, shown with all its ancestors, and under the touch.
    bool acceptsTouch(Touch* touch);

private:
    struct Listener {
        ControlEvent events;
        ControlCallback callback;
    };

    std::vector<Listener> m_listeners;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_selected = false;
};

}  // namespace engine
