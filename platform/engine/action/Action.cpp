/*
 * Gives timed actions their clock: start rewinds it, step adds the frame's seconds and hands the
 * progress to update, and an instant action turns its updates into a single fire per start.
 */
#include "engine/action/Action.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Frame lengths are rounded, so sixty of them may fall just short of a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Ref<Action> Action::copy() const {
    Ref<Action> twin = clone();
    if (twin) twin->setTag(m_tag);
    return twin;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_stepped = false;
}

void IntervalAction::step(float dt) {
    if (!target()) return;
    const Ref<Object> keptAlive[] = {this, target()};
    if (dt > 0) m_elapsed += dt;
    m_stepped = true;
    // Marking the step first keeps a zero duration from being divided by: isDone then holds and
    // gives 1.
    update(IntervalAction::isDone() ? 1 : static_cast<float>(m_elapsed / m_duration));
}

bool IntervalAction::isDone() const {
    return m_stepped && m_elapsed + kTimeTolerance >= m_duration;
}

void InstantAction::start(Node* target) {
    IntervalAction::start(target);
    m_fired = false;
}

void InstantAction::update(float) {
    if (!std::exchange(m_fired, true)) fire();
}

}  // namespace engine
