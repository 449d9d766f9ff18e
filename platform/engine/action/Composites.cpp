// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/Actions.h"

namespace engine::actions {
namespace {

/// A copy of the same kind, or null.
template <class T>
Ref<T> copyOf(const Ref<T>& action) {
    // The local Ref holds the copy until the typed one has taken its share. A null copy or one of
    // another type comes out as null.
    const Ref<Action> twin = action->copy();
    return Ref<T>(dynamic_cast<T*>(twin.get()));
}

/// The progress of something that takes `duration`, at `time` from its start.
float progress(float time, float duration) {
    // The first test also covers a duration of 0, which is finished at once; the second keeps a
    // time before the start from being divided by 0.
    return time >= duration ? 1 : (duration > 0 ? time / duration : 0);
}

/// Base of the actions that play a list.
template <class Derived>
class Group : public IntervalAction {
public:
    // Null entries go before the derived constructors add up durations, so the rest of the code
    // can use each entry unchecked.
    explicit Group(List actions) : m_actions(std::move(actions)) {
        std::erase_if(m_actions, [](const Interval& action) { return !action; });
    }

    void stop() override {
        for (const Interval& action : m_actions) {
            // Only entries that were started and not yet stopped have a target. Those a sequence
            // has not reached, or has already ended, are passed over.
            if (action->target()) action->stop();
        }
        IntervalAction::stop();
    }

protected:
    Ref<Action> clone() const override {
        List twins;
        for (const Interval& action : m_actions) {
            // One entry that cannot be copied makes the whole copy null, rather than a group that
            // silently lacks a part.
            if (!twins.emplace_back(copyOf(action))) return {};
        }
        return make<Derived>(std::move(twins));
    }

    List m_actions;
};

class Sequence final : public Group<Sequence> {
public:
    explicit Sequence(List actions) : Group(std::move(actions)) {
        for (const Interval& action : m_actions) setDuration(duration() + action->duration());
    }

    void start(Node* target) override {
        Group::start(target);
        m_current = 0;
        m_currentBegin = 0;
        m_currentStarted = false;
    }

    /// Every action that the frame has passed still gets its end, in order.
    void update(float t) override {
        // Several entries may end in one update. With durations 1 and 3, a progress of 0.5 is time
        // 2: the first entry gets 1 and is stopped, then the second starts and gets (2 - 1) / 3.
        // The target is tested each round, as a callback may stop the sequence.
        while (target() && m_current < m_actions.size()) {
            IntervalAction& action = *m_actions[m_current];
            if (!std::exchange(m_currentStarted, true)) action.start(target());

            // At the end each remaining entry gets exactly 1, since rounding in the summed
            // durations could leave the last one just short.
            const float own = t >= 1 ? 1 : progress(t * duration() - m_currentBegin, action.duration());
            action.update(own);
            if (own < 1 || !m_currentStarted) return;  // the latter when a callback ran this sequence anew

            action.stop();
            m_currentBegin += action.duration();
            m_currentStarted = false;
            ++m_current;
        }
    }

private:
    std::size_t m_current = 0;
    float m_currentBegin = 0;
    bool m_currentStarted = false;
};

class Spawn final : public Group<Spawn> {
public:
    // The longest entry sets the duration; an empty list leaves it as the base class made it.
    explicit Spawn(List actions) : Group(std::move(actions)) {
        for (const Interval& action : m_actions) setDuration(std::max(duration(), action->duration()));
    }

    void start(Node* target) override {
        Group::start(target);
        for (const Interval& action : m_actions) action->start(target);
    }

    void update(float t) override {
        for (const Interval& action : m_actions) {
            // An entry that has ended has no target any more. The same test skips the rest when a
            // callback stops the whole spawn.
            if (!action->target()) continue;
            // An entry as long as the spawn gets the progress unchanged, so an overshoot above 1
            // reaches it, where progress() would cut it to 1. It is ended by stop(). With
            // durations 1 and 2, a progress of 0.5 ends the first and gives the second 0.5.
            const bool spansAll = action->duration() == duration() && duration() > 0;
            action->update(spansAll ? t : progress(t * duration(), action->duration()));
            if (!spansAll && t * duration() >= action->duration()) action->stop();
        }
    }
};

/// Base of the actions that play one other.
template <class Base, class Inner>
class Wrapper : public Base {
public:
    // The inner action must not be null, as it is used unchecked from here on; the builder
    // functions turn null away first.
    explicit Wrapper(Ref<Inner> inner) : m_inner(std::move(inner)) {}

    void start(Node* target) override {
        Base::start(target);
        m_inner->start(target);
    }

    void stop() override {
        // The inner action goes first, and only if it still has a target, so it is not stopped
        // twice.
        if (m_inner->target()) m_inner->stop();
        Base::stop();
    }

protected:
    void restartInner() {
        m_inner->stop();
        m_inner->start(this->target());
    }

    Ref<Inner> m_inner;
};

class Repeat final : public Wrapper<IntervalAction, IntervalAction> {
public:
    Repeat(Interval inner, unsigned times) : Wrapper(std::move(inner)), m_times(times) {
        setDuration(m_inner->duration() * static_cast<float>(times));
    }

    void start(Node* target) override {
        Wrapper::start(target);
        m_finished = 0;
    }

    void update(float t) override {
        while (target() && m_finished < m_times) {
            // With three rounds, a progress of 0.5 gives 1.5: the first round is ended with 1 and
            // the second then gets 0.5. For zero rounds the loop is never entered.
            const float own = t >= 1 ? 1 : t * static_cast<float>(m_times) - static_cast<float>(m_finished);
            m_inner->update(std::clamp(own, 0.f, 1.f));
            if (own < 1 || !target()) return;
            // The last round is not restarted, so the node keeps its final state; stop() ends the
            // inner action.
            if (++m_finished < m_times) restartInner();
        }
    }

private:
    Ref<Action> clone() const override { return repeat(copyOf(m_inner), m_times); }

    unsigned m_times;
    unsigned m_finished = 0;
};

class RepeatForever final : public Wrapper<Action, IntervalAction> {
public:
    using Wrapper::Wrapper;

    void step(float dt) override {
        // A callback run by the inner step may drop the last other reference to this action, whose
        // members are still needed below.
        const Ref<Action> keptAlive(this);
        m_inner->step(dt);
        if (!target() || !m_inner->isDone()) return;

        // The time left over goes to the next round, so that the rhythm holds; whole rounds missed are dropped.
        const float duration = m_inner->duration();
        // For a duration of 1 and 3.25 elapsed, 2.25 is left over, of which 0.25 goes into the
        // next round. An inner action without duration plays one round a step and skips the
        // division by 0.
        const float excess = duration > 0 ? std::fmod(m_inner->elapsed() - duration, duration) : 0;
        restartInner();
        if (excess > 0) m_inner->step(excess);
    }

    bool isDone() const override { return false; }

private:
    Ref<Action> clone() const override { return repeatForever(copyOf(m_inner)); }
};

class Speed final : public Wrapper<Action, Action> {
public:
    Speed(Ref<Action> inner, float factor) : Wrapper(std::move(inner)), m_factor(factor) {}

    // Scales the time and not the progress, so it also works for actions without an end, such as
    // repeatForever.
    void step(float dt) override { m_inner->step(dt * m_factor); }
    bool isDone() const override { return m_inner->isDone(); }

private:
    Ref<Action> clone() const override { return speed(m_inner->copy(), m_factor); }

    float m_factor;
};

using Curve = float (*)(float);

// Declared ahead because Ease copies itself through this function, which passes a null copy on as
// null.
Interval ease(Interval action, Curve curve);

class Ease final : public Wrapper<IntervalAction, IntervalAction> {
public:
    Ease(Interval inner, Curve curve) : Wrapper(std::move(inner)), m_curve(curve) { setDuration(m_inner->duration()); }

    // The end is set to exactly 1, since a curve may stop short: the exponential one gives 1 -
    // 2^-10, about 0.999.
    void update(float t) override { m_inner->update(t >= 1 ? 1 : m_curve(t)); }

private:
    Ref<Action> clone() const override { return ease(copyOf(m_inner), m_curve); }

    Curve m_curve;
};

Interval ease(Interval action, Curve curve) {
    if (!action) return {};
    return make<Ease>(std::move(action), curve);
}

}  // namespace

Interval sequence(List actions) {
    return make<Sequence>(std::move(actions));
}

Interval spawn(List actions) {
    return make<Spawn>(std::move(actions));
}

Interval repeat(Interval action, unsigned times) {
    if (!action) return {};
    return make<Repeat>(std::move(action), times);
}

Ref<Action> repeatForever(Interval action) {
    if (!action) return {};
    return make<RepeatForever>(std::move(action));
}

Ref<Action> speed(Ref<Action> action, float factor) {
    if (!action) return {};
    return make<Speed>(std::move(action), factor);
}

Interval easeBackOut(Interval action) {
    return ease(std::move(action), [](float t) {
        constexpr float kOvershoot = 1.70158f;  // goes a tenth too far
        const float left = t - 1;
        // Starts at 0 and ends at 1, passing 1 on the way: at 0.5, `left` is -0.5 and the result
        // is about 1.088. The inner action must therefore cope with a progress above 1.
        return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
    });
}

Interval easeExponentialOut(Interval action) {
    // Half the way is done after a tenth of the time, as 1 - 2^-1 is 0.5.
    return ease(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine::actions
