/*
 * Turns touches on two adjoining sprites into steps of one value. A touch is mapped to a side, and
 * `hold` tints that side and runs the repeat timer. Single and repeated steps both end in
 * `setValueWithSendingEvent`, which keeps the value in range. `m_repeated` tells the release
 * whether the timer has already stepped, so a long press gets no extra step at its end.
 */
#include "engine/control/Stepper.h"

#include <algorithm>

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kFirstRepeatSeconds = 0.45f;
constexpr float kRepeatSeconds = 0.1f;
constexpr float kSignFontSize = 40;
constexpr Color3 kSignColor{55, 55, 55};

void addSign(Sprite& button, const std::string& sign) {
    Label* label = Label::create(sign, "Arial", kSignFontSize);
    label->setColor(kSignColor);
    label->setPosition(button.contentSize().center());
    button.addChild(label);
}

}  // namespace

bool Stepper::init(Sprite* minus, Sprite* plus) {
    // Null sprites are rejected here, before `addSign` dereferences them.
    if (!initWithSprites(minus, plus)) return false;
    addSign(*minus, "-");
    addSign(*plus, "+");
    return true;
}

bool Stepper::initWithSprites(Sprite* minus, Sprite* plus) {
    if (!minus || !plus) return false;
    m_minus = minus;
    m_plus = plus;

    const Size left = minus->contentSize();
    const Size right = plus->contentSize();
    minus->setPosition(left.center());
    // With sprites 40 and 60 wide, the plus goes to x = 40 + 30 = 70 and the control becomes 100
    // wide.
    plus->setPosition(left.width + right.width / 2, left.height / 2);
    addChild(minus);
    addChild(plus);
    setContentSize({left.width + right.width, std::max(left.height, right.height)});
    return true;
}

void Stepper::setValueWithSendingEvent(double value, bool send) {
    // Wrapping drops the excess: in a range of 0 to 100, 103 becomes 0, not 2.
    if (value < m_minimum) {
        value = m_wraps ? m_maximum : m_minimum;
    } else if (value > m_maximum) {
        value = m_wraps ? m_minimum : m_maximum;
    }
    m_value = value;
    if (send) sendEvent(ControlEvent::ValueChanged);
}

void Stepper::setMinimumValue(double minimum) {
    m_minimum = minimum;
    // Moves the value into range without sending an event.
    m_value = std::max(m_value, minimum);
}

void Stepper::setMaximumValue(double maximum) {
    m_maximum = maximum;
    m_value = std::min(m_value, maximum);
}

void Stepper::setWraps(bool wraps) {
    m_wraps = wraps;
    setValue(m_value);
}

bool Stepper::onTouchBegan(Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    m_repeated = false;
    hold(sideAt(touch));
    return true;
}

void Stepper::onTouchMoved(Touch* touch) {
    hold(sideAt(touch));
}

void Stepper::onTouchEnded(Touch* touch) {
    hold(Side::None);
    if (!m_repeated) {
        // A finger lifted outside the control gives `Side::None`, and so no step.
        stepTowards(sideAt(touch), true);
    } else if (!m_continuous) {
        sendEvent(ControlEvent::ValueChanged);
    }
}

void Stepper::onTouchCancelled(Touch*) {
    hold(Side::None);
}

void Stepper::setTouchEnabled(bool enabled) {
    if (!enabled) hold(Side::None);
    Control::setTouchEnabled(enabled);
}

void Stepper::onExit() {
    hold(Side::None);
    Control::onExit();
}

Stepper::Side Stepper::sideAt(Touch* touch) {
    if (!acceptsTouch(touch)) return Side::None;
    return toNodeSpace(touch->location()).x < m_minus->contentSize().width ? Side::Minus : Side::Plus;
}

void Stepper::hold(Side side) {
    // A finger moving within one button must not restart the wait for the first repeat.
    if (side == m_held) return;
    m_held = side;
    m_minus->setColor(side == Side::Minus ? colors::kGray : colors::kWhite);
    m_plus->setColor(side == Side::Plus ? colors::kGray : colors::kWhite);

    unschedule({this, &Stepper::repeatStep});
    if (side != Side::None && m_autorepeat) schedule({this, &Stepper::repeatStep}, kFirstRepeatSeconds);
}

void Stepper::stepTowards(Side side, bool send) {
    if (side != Side::None) setValueWithSendingEvent(m_value + static_cast<int>(side) * m_step, send);
}

void Stepper::repeatStep() {
    if (!isEnabled()) return hold(Side::None);
    m_repeated = true;
    // Shortens the interval after the first wait, so steps come at about 0.45, 0.55 and 0.65
    // seconds.
    schedule({this, &Stepper::repeatStep}, kRepeatSeconds);
    stepTowards(m_held, m_continuous);
}

}  // namespace engine
