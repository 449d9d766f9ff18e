#include "common/event/cEvent.h"

#include <algorithm>

#include "common/event/cEventSet.h"

namespace nsCommon {

int cEvent::GetName() const {
    return m_eventSet ? m_eventSet->GetEventName(this) : -1;
}

void cEvent::Fire(cEventArgs& args) {
    for (const Subscriber& subscriber : std::vector(m_subscribers)) args.handled |= subscriber(args);
}

stConnection cEvent::Subscribe(const Subscriber& subscriber) {
    m_subscribers.push_back(subscriber);
    return {this, subscriber.get()};
}

bool cEvent::Unsubscribe(const Subscriber& subscriber) {
    const auto found = std::find(m_subscribers.begin(), m_subscribers.end(), subscriber);
    if (found == m_subscribers.end()) return false;
    m_subscribers.erase(found);
    return true;
}

}  // namespace nsCommon
