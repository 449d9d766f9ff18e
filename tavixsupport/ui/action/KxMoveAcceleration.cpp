#include "tavixsupport/ui/action/KxMoveAcceleration.h"

#include "engine/scene/Node.h"

bool KxMoveAccelerationBy::initWithDuration(float duration, engine::Point delta) {
    setDuration(duration);
    m_delta = delta;
    return true;
}

void KxMoveAccelerationBy::start(engine::Node* target) {
    IntervalAction::start(target);
    m_startPosition = target->position();
}

void KxMoveAccelerationBy::update(float t) {
    if (target()) target()->setPosition(m_startPosition + m_delta * (t * t));
}

bool KxMoveAccelerationTo::initWithDuration(float duration, engine::Point end) {
    setDuration(duration);
    m_endPosition = end;
    return true;
}

void KxMoveAccelerationTo::start(engine::Node* target) {
    IntervalAction::start(target);
    m_startPosition = target->position();
    m_delta = m_endPosition - m_startPosition;
}

void KxMoveAccelerationTo::update(float t) {
    if (target()) target()->setPosition(m_startPosition + m_delta * (t * t));
}
