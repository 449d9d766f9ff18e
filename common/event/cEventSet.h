#pragma once

#include <memory>
#include <vector>

#include "common/event/cEvent.h"

namespace nsCommon {

/// Events by number, 0 to 9999. Operations on an event that was not added answer false or null.
class iEventSet {
public:
    virtual ~iEventSet() = default;

    /// False when the event exists already.
    virtual bool AddEvent(unsigned id) = 0;
    virtual bool RemoveEvent(unsigned id) = 0;
    /// The result is `args.handled`.
    virtual bool FireEvent(unsigned id, cEventArgs& args) = 0;
    virtual stConnection SubscribeEvent(unsigned id, const Subscriber& subscriber) = 0;
    virtual bool UnsubscribeAllEvent(unsigned id) = 0;
    virtual bool HaveEvent(unsigned id) const = 0;
    virtual iEvent* FindEvent(unsigned id) const = 0;
};

class cEventSet : public iEventSet {
public:
    bool AddEvent(unsigned id) override;
    bool RemoveEvent(unsigned id) override;
    bool FireEvent(unsigned id, cEventArgs& args) override;
    stConnection SubscribeEvent(unsigned id, const Subscriber& subscriber) override;
    bool UnsubscribeAllEvent(unsigned id) override;
    bool HaveEvent(unsigned id) const override { return FindEvent(id) != nullptr; }
    iEvent* FindEvent(unsigned id) const override;

    /// Makes room for the id; false when it is too large.
    bool ResizeEvent(unsigned id);
    /// The event's id, or -1 when it is not in this set.
    int GetEventName(const cEvent* event) const;
    void RemoveAllEvent() { m_events.clear(); }

private:
    std::vector<std::unique_ptr<cEvent>> m_events;
};

std::unique_ptr<iEventSet> CreateEventSet();
inline void DestroyEventSet(std::unique_ptr<iEventSet>) {}

/// The event of the process-wide set that the director's purge fires.
constexpr unsigned kPurgeEvent = 0;

/// The process-wide set; after `ReleaseEventSet` it starts anew.
iEventSet* GetStaticEventSet();
void ReleaseEventSet();

}  // namespace nsCommon
