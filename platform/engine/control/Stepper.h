#pragma once

#include "engine/control/Control.h"

namespace engine {

class Sprite;

/// A minus and a plus button side by side that step a value, again and again while one is held.
class Stepper : public Control {
public:
    static Stepper* create(Sprite* minus, Sprite* plus) { return engine::create<Stepper>(minus, plus); }
    /// Writes "-" and "+" on the two pictures.
    bool init(Sprite* minus, Sprite* plus);

    double value() const { return m_value; }
    void setValue(double value) { setValueWithSendingEvent(value, true); }
    /// A value out of range stops at the limit or, when wrapping, goes to the other.
    virtual void setValueWithSendingEvent(double value, bool send);
    void setMinimumValue(double minimum);
    void setMaximumValue(double maximum);
    void setStepValue(double step) { m_step = step; }
    virtual void setWraps(bool wraps);
    void setAutorepeat(bool autorepeat) { m_autorepeat = autorepeat; }
    /// Whether the steps of a held button are reported as they happen, or only at the release.
    void setContinuous(bool continuous) { m_continuous = continuous; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

protected:
    /// All of `init` but the two signs.
    bool initWithSprites(Sprite* minus, Sprite* plus);

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_step = 1;
    bool m_wraps = false;
    bool m_continuous = true;
    bool m_autorepeat = true;

private:
    /// Also the direction of a step.
    enum class Side { Minus = -1, None = 0, Plus = 1 };

    Side sideAt(Touch* touch);
    void hold(Side side);
    void stepTowards(Side side, bool send);
    void repeatStep();

    Ref<Sprite> m_minus;
    Ref<Sprite> m_plus;
    Side m_held = Side::None;
    bool m_repeated = false;
};

}  // namespace engine
