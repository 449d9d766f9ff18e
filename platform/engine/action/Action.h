#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Actions.h builds the usual ones.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    /// Binds the action to a node and rewinds it. Overrides call this first.
    virtual void start(Node* target) { m_target = target; }
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { m_target = nullptr; }
    /// An action with the same settings and tag that has not started; null for a kind that cannot be copied.
    Ref<Action> copy() const;

    /// The node, from start to stop.
    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    virtual Ref<Action> clone() const { return {}; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

/// An action of known length, which can therefore be sequenced, repeated and eased.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration = 0) { setDuration(duration); }

    void start(Node* target) override;
    /// Calls `update`, also past the duration for as long as `isDone` says no.
    void step(float dt) override;
    bool isDone() const override;
    /// Shows the state at progress `t`, which ends at exactly 1 (and may overshoot before, when eased).
    virtual void update(float t) = 0;

    float duration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration > 0 ? duration : 0; }
    float elapsed() const { return static_cast<float>(m_elapsed); }

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_stepped = false;
};

/// An action that takes no time and happens once for each start.
class InstantAction : public IntervalAction {
public:
    void start(Node* target) override;
    void update(float t) final;

protected:
    virtual void fire() {}

private:
    bool m_fired = false;
};

}  // namespace engine
