#pragma once

#include "engine/input/BackKey.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce = 0, OneByOne = 1 };

/// A window-sized node that can hear touches and the back key while it is in the running scene.
/// Unless told otherwise it takes touches one by one, at priority 0, and swallows those that it claims.
class Layer : public Node, public TouchDelegate, public BackKeyDelegate {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    /// Changing the mode, the priority or the swallow flag registers the layer anew.
    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode);
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows);
    /// Adds the layer's handler to the dispatcher; override it to register in another way.
    virtual void registerForTouches();
    Touches claimedTouches() const;

    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    void setBackKeyEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    void refreshTouchHandler();

    TouchMode m_touchMode = TouchMode::OneByOne;
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_backKeyEnabled = false;
};

}  // namespace engine
