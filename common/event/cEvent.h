#pragma once

#include <vector>

#include "common/event/Subscriber.h"

namespace nsCommon {

class cEventSet;
class iEvent;

struct cEventArgs {
    /// Becomes true when any subscriber returns true.
    bool handled = false;
};

using Subscriber = SubscriberTemplate<bool, const cEventArgs&>;

/// What was subscribed to what; both are null when nothing was.
struct stConnection {
    iEvent* event = nullptr;
    Subscriber::Interface* subscriber = nullptr;
};

/// An event and its subscribers, in the order of subscribing.
class iEvent {
public:
    virtual ~iEvent() = default;

    /// The event's id in its set, or -1.
    virtual int GetName() const = 0;
    /// Calls every subscriber, also after one has handled the event.
    virtual void Fire(cEventArgs& args) = 0;
    /// A handle that is subscribed twice is called twice.
    virtual stConnection Subscribe(const Subscriber& subscriber) = 0;
    /// Removes the first equal handle; false when there is none.
    virtual bool Unsubscribe(const Subscriber& subscriber) = 0;
    virtual void UnsubscribeAll() = 0;
};

class cEvent : public iEvent {
public:
    explicit cEvent(const cEventSet* eventSet = nullptr) : m_eventSet(eventSet) {}

    int GetName() const override;
    void Fire(cEventArgs& args) override;
    stConnection Subscribe(const Subscriber& subscriber) override;
    bool Unsubscribe(const Subscriber& subscriber) override;
    void UnsubscribeAll() override { m_subscribers.clear(); }

private:
    const cEventSet* m_eventSet;
    std::vector<Subscriber> m_subscribers;
};

}  // namespace nsCommon
