/*
 * Turns a finger's place along the bar into a percentage and draws it as a partly shown progress
 * picture with a ball on top. Dragging goes through setPercent, which redraws only when the number
 * changes.
 */
#include "engine/widget/Slider.h"

namespace engine {

void Slider::setBarPicture(const PictureSource& source) {
    m_bar.load(source);
    refreshLook();
}

void Slider::setProgressPicture(const PictureSource& source) {
    m_progress.load(source);
    refreshLook();
}

void Slider::setBallPictures(const PictureSource& normal, const PictureSource& pressed, const PictureSource& disabled) {
    m_ball.load(normal);
    m_pressedBall.load(pressed);
    m_disabledBall.load(disabled);
    refreshLook();
}

void Slider::setNineSlice(bool enabled) {
    m_bar.setNineSlice(enabled);
    m_progress.setNineSlice(enabled);
    refreshLook();
}

void Slider::setPercent(int percent) {
    changeLook(m_percent, std::clamp(percent, 0, 100));
}

bool Slider::hitTest(Point point) const {
    // At 0 or 100 the ball is centred on the bar's edge, so part of it lies outside the bounds.
    const bool onBall = m_ball.node() && m_ball.node()->boundingBox().contains(renderer()->toNodeSpace(point));
    return onBall || Widget::hitTest(point);
}

bool Slider::dragMoved(Point point) {
    const Rect bar = bounds();
    if (bar.size.width <= 0) return false;
    const int before = m_percent;
    // With a bar 200 wide whose left edge is at -100, a finger at x 50 gives 150 / 200 * 100 = 75.
    setPercent(static_cast<int>(std::lround((renderer()->toNodeSpace(point).x - bar.minX()) / bar.size.width * 100)));
    // The value is already clamped here, so dragging on beyond an end calls no listener.
    if (m_percent != before) m_onSlide(this);
    return true;
}

void Slider::refreshLook() {
    const Rect bar = bounds();
    const float fraction = static_cast<float>(m_percent) / 100;
    m_bar.show(bar);
    m_progress.showPart(bar, fraction, false);
    const Picture& ball = pictureForState(m_ball, m_pressedBall, m_disabledBall);
    for (Picture* picture : {&m_ball, &m_pressedBall, &m_disabledBall}) {
        picture->showAround({bar.minX() + bar.size.width * fraction, bar.center().y}, picture == &ball);
    }
}

}  // namespace engine
