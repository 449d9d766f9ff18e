#include "tavixsupport/ui/action/KxFollow.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {

constexpr float kSmallestRange = 1e-16f;

float ratioOf(float targetRange, float range) {
    return std::abs(range) <= kSmallestRange ? targetRange : targetRange / range;
}

}  // namespace

bool KxFollow::follow(engine::Node* followed, engine::Point ratio) {
    if (!followed) return false;
    m_followed = followed;
    m_lastPosition = followed->position();
    m_ratio = ratio;
    return true;
}

void KxFollow::step(float) {
    if (!target() || !m_followed) return;
    const engine::Point moved = m_followed->position() - m_lastPosition;
    m_lastPosition = m_followed->position();
    target()->setPosition(target()->position() + engine::Point(moved.x * m_ratio.x, moved.y * m_ratio.y));
}

bool KxFollow::isDone() const {
    return !m_followed || !m_followed->isRunning();
}

engine::Ref<engine::Action> KxFollow::clone() const {
    return engine::create<KxFollow, &KxFollow::follow>(m_followed, m_ratio);
}

bool KxFollowScoll::initWithTarget(engine::Node* followed, engine::Point range, engine::Point targetRange) {
    return follow(followed, {ratioOf(targetRange.x, range.x), ratioOf(targetRange.y, range.y)});
}
