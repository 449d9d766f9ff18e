/*
 * Gives a flat ellipse depth, by turning a node's height below the centre into its z-order and its
 * scale.
 */
#include "Classes/view/growth/KxMoveEllipseByScale.h"

#include "engine/scene/Node.h"

namespace {
constexpr float kZOrderPerPoint = 0.05f;
}

bool KxMoveEllipseByScale::init(float duration, const stEllipsePara& ellipse, float sweepAngle, int zOrder,
                                float scaleBase, float scaleFactor) {
    m_scaleBase = scaleBase;
    m_scaleFactor = scaleFactor;
    return initWithDuration(duration, ellipse, sweepAngle, static_cast<float>(zOrder));
}

void KxMoveEllipseByScale::start(engine::Node* target) {
    KxMoveEllipseBy::start(target);
    // Kept from the first start only: a repeated turn starts again after update() has changed the
    // z-order, and the base would drift.
    if (!m_baseZOrder) m_baseZOrder = target->zOrder();
}

void KxMoveEllipseByScale::update(float t) {
    if (!target()) return;
    const engine::Point position = positionAt(t);
    const float nearness = ellipse().centre.y - position.y;
    target()->setPosition(position);
    // With a base of 15, a node 100 points below the centre gets 15 + 5 = 20, and one 100 points
    // above gets 10.
    target()->setZOrder(static_cast<int>(static_cast<float>(*m_baseZOrder) + nearness * kZOrderPerPoint));
    target()->setScale(m_scaleBase + nearness * m_scaleFactor);
}
