#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// Moves a node by an offset, from rest and ever faster.
class KxMoveAccelerationBy : public engine::IntervalAction {
public:
    static KxMoveAccelerationBy* create(float duration, engine::Point delta) {
        return engine::create<KxMoveAccelerationBy, &KxMoveAccelerationBy::initWithDuration>(duration, delta);
    }
    static KxMoveAccelerationBy* actionWithDuration(float duration, engine::Point delta) {
        return create(duration, delta);
    }
    bool initWithDuration(float duration, engine::Point delta);

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Ref<engine::Action> clone() const override { return create(duration(), m_delta); }

    engine::Point m_delta;
    engine::Point m_startPosition;
};

/// Moves a node to a position, from rest and ever faster.
class KxMoveAccelerationTo : public engine::IntervalAction {
public:
    static KxMoveAccelerationTo* create(float duration, engine::Point end) {
        return engine::create<KxMoveAccelerationTo, &KxMoveAccelerationTo::initWithDuration>(duration, end);
    }
    static KxMoveAccelerationTo* actionWithDuration(float duration, engine::Point end) { return create(duration, end); }
    bool initWithDuration(float duration, engine::Point end);

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Ref<engine::Action> clone() const override { return create(duration(), m_endPosition); }

    engine::Point m_endPosition;
    engine::Point m_startPosition;
    engine::Point m_delta;
};
