#include "tavixsupport/ui/action/KxMoveEllipseBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFullTurn = 360;

float angleOf(const stEllipsePara& ellipse, engine::Point point) {
    // At either end rounding can carry the cosine past 1, where it has no angle.
    const float cosine = ellipse.a != 0 ? std::clamp((point.x - ellipse.centre.x) / -ellipse.a, -1.f, 1.f) : 1;
    const float angle = std::acos(cosine) * kDegreesPerRadian;
    return ellipse.centre.y > point.y ? kFullTurn - angle : angle;
}

}  // namespace

engine::Point GetPosFromEllipseAngle(const stEllipsePara& ellipse, float angleDegrees) {
    const float radians = angleDegrees * kRadiansPerDegree;
    return ellipse.centre + engine::Point(-ellipse.a * std::cos(radians), ellipse.b * std::sin(radians));
}

bool KxMoveEllipseBy::initWithDuration(float duration, const stEllipsePara& ellipse, float sweepAngle,
                                       float lowerZOrder) {
    setDuration(duration);
    m_ellipse = ellipse;
    m_sweepAngle = sweepAngle;
    m_lowerZOrder = lowerZOrder;
    return true;
}

void KxMoveEllipseBy::start(engine::Node* target) {
    IntervalAction::start(target);
    m_savedZOrder = static_cast<float>(target->zOrder());
    m_startAngle = angleOf(m_ellipse, target->position());
}

void KxMoveEllipseBy::update(float t) {
    if (!target()) return;
    const engine::Point position = positionAt(t);
    target()->setPosition(position);
    if (m_lowerZOrder == m_savedZOrder) return;
    target()->setZOrder(static_cast<int>(position.y < m_ellipse.centre.y ? m_lowerZOrder : m_savedZOrder));
}

engine::Point KxMoveEllipseBy::positionAt(float t) const {
    return GetPosFromEllipseAngle(m_ellipse, t * m_sweepAngle + m_startAngle);
}
