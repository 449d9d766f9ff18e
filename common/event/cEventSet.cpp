/*
 * Stores events in a vector indexed by id, where an empty slot means that the event was not added.
 * Adding grows the vector on demand and removing only empties the slot, so the other ids keep
 * their places. One set, made on first use, is shared by the process until it is released.
 */
#include "common/event/cEventSet.h"

namespace nsCommon {
namespace {

constexpr unsigned kMaxEventId = 9999;

std::unique_ptr<iEventSet> s_staticSet;

}  // namespace

bool cEventSet::AddEvent(unsigned id) {
    if (HaveEvent(id) || !ResizeEvent(id)) return false;
    m_events[id] = std::make_unique<cEvent>(this);
    return true;
}

bool cEventSet::RemoveEvent(unsigned id) {
    if (!HaveEvent(id)) return false;
    m_events[id].reset();
    return true;
}

bool cEventSet::FireEvent(unsigned id, cEventArgs& args) {
    if (!HaveEvent(id)) return false;
    m_events[id]->Fire(args);
    return args.handled;
}

stConnection cEventSet::SubscribeEvent(unsigned id, const Subscriber& subscriber) {
    return HaveEvent(id) ? m_events[id]->Subscribe(subscriber) : stConnection();
}

bool cEventSet::UnsubscribeAllEvent(unsigned id) {
    if (!HaveEvent(id)) return false;
    m_events[id]->UnsubscribeAll();
    return true;
}

iEvent* cEventSet::FindEvent(unsigned id) const {
    return id < m_events.size() ? m_events[id].get() : nullptr;
}

bool cEventSet::ResizeEvent(unsigned id) {
    if (id > kMaxEventId) return false;
    // Ids are indices, so adding id 500 to an empty set makes 501 slots, 500 of them empty.
    if (id >= m_events.size()) m_events.resize(id + 1);
    return true;
}

int cEventSet::GetEventName(const cEvent* event) const {
    // Without the test for null, a null event would match the first empty slot.
    for (size_t id = 0; event && id < m_events.size(); ++id)
        if (m_events[id].get() == event) return static_cast<int>(id);
    return -1;
}

std::unique_ptr<iEventSet> CreateEventSet() {
    return std::make_unique<cEventSet>();
}

iEventSet* GetStaticEventSet() {
    if (!s_staticSet) s_staticSet = CreateEventSet();
    return s_staticSet.get();
}

void ReleaseEventSet() {
    // Pointers obtained from GetStaticEventSet dangle after this.
    s_staticSet.reset();
}

}  // namespace nsCommon
