/*
 * Pins down who keeps what alive in the singletons, event subscriptions, listener registry and
 * pointer array. Weak references watch the moment an object dies, and the order in which holders
 * let go is what the tests are about.
 */
#include <gmock/gmock.h>

#include "common/Singleton.h"
#include "common/cArray.h"
#include "common/event/cEventSet.h"
#include "common/event/cListener.h"

using namespace nsCommon;

TEST(Singleton, IsNotMadeAgainAndOutlivesItsReleaseWhileHeld) {
    struct Logic : engine::Object, Singleton<Logic> {};
    // As a start of the game does: a repeat of this test in the process finds it released by the last.
    ReopenSingletons();
    engine::Ref<Logic> held = Logic::getInstance();
    const engine::Weak<Logic> watched = held;
    EXPECT_EQ(Logic::getInstance(), held);

    Logic::releaseInstance();
    // A second release must be harmless, and asking afterwards gives null instead of making a new
    // instance.
    Logic::releaseInstance();
    EXPECT_EQ(Logic::getInstance(), nullptr);
    EXPECT_TRUE(watched);
    held.reset();
    EXPECT_FALSE(watched);
}

TEST(EventSet, CallsEverySubscriptionAndDestroysASubscriberWithItsLast) {
    struct Counter : Subscriber::Interface {
        // Only the first call returns true. The event still reports true after the second, and
        // that true does not stop the second call.
        bool operator()(const cEventArgs&) override { return ++calls == 1; }
        int calls = 0;
    };
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watched = counter;
    const auto events = CreateEventSet();
    EXPECT_EQ(events->SubscribeEvent(9999, Subscriber(counter)).event, nullptr);
    EXPECT_FALSE(events->AddEvent(10000));
    ASSERT_TRUE(events->AddEvent(9999));
    events->SubscribeEvent(9999, Subscriber(counter));
    iEvent* event = events->SubscribeEvent(9999, Subscriber(counter)).event;
    EXPECT_FALSE(events->AddEvent(9999));
    EXPECT_EQ(event->GetName(), 9999);

    cEventArgs args;
    EXPECT_TRUE(events->FireEvent(9999, args));
    EXPECT_EQ(counter->calls, 2);

    // Moving the pointer in leaves the event as the only owner. One of the two equal subscriptions
    // goes, and the other keeps the counter alive until the event is removed.
    EXPECT_TRUE(event->Unsubscribe(Subscriber(std::move(counter))));
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(events->RemoveEvent(9999));
    EXPECT_TRUE(watched.expired());
}

TEST(Listeners, EitherSideMayGoFirst) {
    auto registry = std::make_unique<cListener>();
    iListen survivor(registry.get());
    registry->RegisterListen(&survivor);
    {
        iListen joiner;
        // Assignment registers the joiner with the survivor's registry, and its destructor takes
        // it out again.
        joiner = survivor;
        EXPECT_EQ(registry->GetListen(1), &joiner);
    }
    EXPECT_EQ(registry->GetListenCount(), 1u);
    // The registry goes first here, so the survivor's destructor must cope without it.
    registry.reset();
}

TEST(PointerArray, RemovesFirstOrAllOccurrences) {
    int a = 0, b = 0;
    const auto array = cArrayNew(0), unwanted = cArrayNew(0);
    for (int* value : {&a, &b}) cArrayAppendValue(*array, value);
    // Appending an array to itself gives a, b, a, b; the insertion then makes it a, a, b, a, b.
    cArrayAppendArray(*array, *array);
    cArrayInsertValueAtIndex(*array, &a, 1);
    cArrayAppendValue(*unwanted, &a);
    EXPECT_LT(array->count(), array->capacity());

    cArrayRemoveArray(*array, *unwanted);
    EXPECT_THAT(array->items, testing::ElementsAre(&a, &b, &a, &b));
    cArrayFullRemoveArray(*array, *unwanted);
    EXPECT_THAT(array->items, testing::ElementsAre(&b, &b));
}
