/*
 * Checks how long reference-counted objects live, and how Scheduler runs timers that change during
 * a tick or are woken from another thread. Counter is the target throughout, and its calls show
 * which callbacks ran. Time moves only through tick, so the results don't depend on the clock.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

struct Counter : Object {
    bool init(bool succeeds) { return succeeds; }
    void count() { ++calls; }
    void countTwice(float) { calls += 2; }
    int calls = 0;
};

TEST(Lifetime, CreatedObjectsLiveToTheEndOfTheFrameUnlessHeld) {
    const auto before = Object::liveCount();
    // A failed init gives null and must leave no object behind: the count at the end allows for
    // held alone.
    EXPECT_EQ(create<Counter>(false), nullptr);
    const Weak<Counter> loose = create<Counter>(true);
    const Ref<Counter> held = create<Counter>(true);
    EXPECT_TRUE(loose);

    drainAutoreleasePool();
    EXPECT_FALSE(loose);
    EXPECT_EQ(held->referenceCount(), 1);
    EXPECT_EQ(Object::liveCount(), before + 1);
}

TEST(Lifetime, ACallKeepsItsTargetAliveAndADeadTargetIsSkipped) {
    Ref<Counter> owner = make<Counter>();
    const Weak<Counter> watched = owner;
    int calls = 0;
    const Callback<> callback{owner.get(), [&] {
                                  ++calls;
                                  // Drops the last outside reference in the middle of the call.
                                  // Only the call itself keeps the target now, so the second call
                                  // finds it gone and does nothing.
                                  owner.reset();
                                  EXPECT_TRUE(watched);
                              }};
    callback();
    callback();
    EXPECT_FALSE(watched);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, SchedulingAgainOnlyChangesTheInterval) {
    Scheduler scheduler;
    Counter counter;
    scheduler.schedule({&counter, &Counter::count}, 10);
    scheduler.schedule({&counter, &Counter::count}, 1);
    // 120 frames of 1/60 make two seconds: two calls at the new interval of 1, none at the old one
    // of 10.
    for (int frame = 0; frame < 120; ++frame) scheduler.tick(1.f / 60);
    EXPECT_EQ(counter.calls, 2);
}

TEST(Scheduler, CallbacksMayChangeTheTimers) {
    Scheduler scheduler;
    Counter paused, dropped, added;
    // Scheduled first and so run first, which lets it affect timers still due in the same tick.
    // paused and the first timer of dropped miss that tick, dropped's other timer adds 2, and
    // added must wait for the next one.
    scheduler.scheduleOnce([&] {
        scheduler.pause(&paused);
        scheduler.unschedule({&dropped, &Counter::count});
        scheduler.scheduleOnce({&added, &Counter::count});
    });
    scheduler.schedule({&paused, &Counter::count});
    scheduler.schedule({&dropped, &Counter::count});
    scheduler.schedule({&dropped, &Counter::countTwice});

    scheduler.tick(1);
    EXPECT_EQ(std::tuple(paused.calls, dropped.calls, added.calls), std::tuple(0, 2, 0));
    scheduler.resume(&paused);
    scheduler.tick(1);
    scheduler.tick(1);
    // Two more ticks give paused 2, raise dropped from 2 to 6, and run added just once.
    EXPECT_EQ(std::tuple(paused.calls, dropped.calls, added.calls), std::tuple(2, 6, 1));
}

TEST(Scheduler, NoWakeUpFromAWorkerIsLost) {
    constexpr int kItems = 20000;
    Scheduler scheduler;
    const Waker waker;
    std::atomic<int> produced = 0;
    int seen = 0;
    scheduler.scheduleOnWake([&] { seen = produced; }, waker);

    std::thread worker([&] {
        for (int i = 0; i < kItems; ++i) {
            // Counted before the wake, so a callback run for that wake sees at least this item.
            // Several wakes may share one call.
            ++produced;
            waker.wake();
        }
    });
    while (produced < kItems) scheduler.tick(0);
    // The loop can end between the last increment and its wake. After the join that wake has
    // surely been sent, and the final tick must deliver it.
    worker.join();
    scheduler.tick(0);
    EXPECT_EQ(seen, kItems);
}

}  // namespace
}  // namespace engine
