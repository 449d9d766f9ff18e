#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// One finger on the screen: the same object from press to release. Locations are in world space.
class Touch : public Object {
public:
    Touch(int id, Point location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int id() const { return m_id; }
    Point location() const { return m_location; }
    Point previousLocation() const { return m_previous; }
    Point startLocation() const { return m_start; }
    Point delta() const { return m_location - m_previous; }

    void moveTo(Point location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

using Touches = std::vector<Ref<Touch>>;

/// What a receiver of touches implements: the first four calls one by one, or the last four all at once.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    /// Returns true to claim the touch. Only a claimed touch is followed to its end.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesCancelled(const Touches&) {}
};

}  // namespace engine
