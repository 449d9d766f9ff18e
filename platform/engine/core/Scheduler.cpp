#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s add up to a hair under one second.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

Scheduler& Scheduler::instance() {
    return immortal<Scheduler>();
}

void Scheduler::schedule(const TimerCallback& callback, float interval, bool paused) {
    Timer& timer = findOrAdd(callback, paused);
    timer.interval = interval;
    timer.repeats = true;
}

void Scheduler::scheduleOnce(const TimerCallback& callback, float delay, bool paused) {
    Timer& timer = findOrAdd(callback, paused);
    timer.interval = delay;
    timer.repeats = false;
}

void Scheduler::scheduleOnWake(const TimerCallback& callback, const Waker& waker) {
    findOrAdd(callback, false).due = waker.m_due;
}

void Scheduler::unschedule(const TimerCallback& callback) {
    for (const auto& timer : m_timers) timer->ended |= timer->callback == callback;
}

void Scheduler::unscheduleAll(TargetId target) {
    for (const auto& timer : m_timers) timer->ended |= timer->callback.targetId() == target;
}

void Scheduler::tick(float seconds) {
    m_ticking = true;
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) advance(*m_timers[i], seconds);
    m_ticking = false;
    sweep();
}

void Scheduler::clear() {
    for (const auto& timer : m_timers) timer->ended = true;
    if (!m_ticking) sweep();
}

Scheduler::Timer& Scheduler::findOrAdd(const TimerCallback& callback, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->callback == callback && timer->isLive()) return *timer;
    }
    return *m_timers.emplace_back(std::make_unique<Timer>(Timer{.callback = callback, .paused = paused}));
}

void Scheduler::setPaused(TargetId target, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->callback.targetId() == target) timer->paused = paused;
    }
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.paused || !timer.isLive()) return;
    // The flag is cleared before the call, so a wake-up that comes during it is kept for the next frame.
    if (timer.due && !timer.due->exchange(false)) return;

    timer.elapsed += seconds;
    if (timer.elapsed + kRoundingSlack < timer.interval) return;
    timer.ended = !timer.repeats;
    timer.callback(std::exchange(timer.elapsed, 0.f));
}

void Scheduler::sweep() {
    // A dropped callback may own objects whose destructors come back here, so the list is put in order first.
    std::vector<std::unique_ptr<Timer>> dropped;
    for (auto& timer : m_timers) {
        if (!timer->isLive()) dropped.push_back(std::move(timer));
    }
    std::erase(m_timers, nullptr);
}

}  // namespace engine
