#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// A timer's function; it is given the seconds since its last call.
using TimerCallback = Callback<float>;

/// Lets any thread ask for one main-thread call of a dispatcher. Stays safe to use after the dispatcher is gone.
class Waker {
public:
    void wake() const { m_due->store(true); }

private:
    friend class Scheduler;
    std::shared_ptr<std::atomic<bool>> m_due = std::make_shared<std::atomic<bool>>(false);
};

/// Calls functions each frame, at intervals or once, in the order they were scheduled.
///
/// Everything here is safe from inside a callback; a timer added during a frame first runs in the next. Timers do not
/// keep their targets alive, and those of an `Object` end with it.
class Scheduler {
public:
    /// Never destroyed, so that statics may unschedule in their destructors.
    static Scheduler& instance();

    /// An interval of 0 means every frame. Scheduling the same callback again only changes its interval.
    void schedule(const TimerCallback& callback, float interval = 0, bool paused = false);
    void scheduleOnce(const TimerCallback& callback, float delay = 0, bool paused = false);
    /// Runs `callback` once in the frame after each `waker.wake()`. One with more to deliver wakes itself again.
    void scheduleOnWake(const TimerCallback& callback, const Waker& waker);

    void unschedule(const TimerCallback& callback);
    void unscheduleAll(TargetId target);

    /// Acts on the timers that the target has now.
    void pause(TargetId target) { setPaused(target, true); }
    void resume(TargetId target) { setPaused(target, false); }

    /// Advances every timer by one frame. The director calls it.
    void tick(float seconds);
    /// Drops every timer.
    void clear();

private:
    struct Timer {
        TimerCallback callback;
        float interval = 0;
        float elapsed = 0;
        bool repeats = true;
        bool paused = false;
        bool ended = false;
        std::shared_ptr<std::atomic<bool>> due;

        bool isLive() const { return !ended && callback; }
    };

    Timer& findOrAdd(const TimerCallback& callback, bool paused);
    void setPaused(TargetId target, bool paused);
    void advance(Timer& timer, float seconds);
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_ticking = false;
};

}  // namespace engine
