#include "Classes/net/CoalescedRequest.h"

#include "common/Singleton.h"
#include "engine/core/Scheduler.h"
#include "tavixsupport/http/WWHttp.h"

struct CoalescedRequest::State {
    ~State() { engine::Scheduler::instance().unschedule(endRest); }

    Send send;
    ReplyCallback onReply;
    /// Alive for as long as the queue holds the callback of the request on the wire.
    std::weak_ptr<const char> onTheWire;
    bool askedAgain = false;
    /// Until `kLeastInterval` has passed since the last request went.
    bool resting = false;
    engine::TimerCallback endRest;
};

CoalescedRequest::CoalescedRequest(Send send, ReplyCallback onReply)
    : m_state(std::make_shared<State>(State{.send = std::move(send), .onReply = std::move(onReply)})) {
    const std::weak_ptr<State> weakState = m_state;
    m_state->endRest = {m_state.get(), [weakState] {
                            const std::shared_ptr<State> owner = weakState.lock();
                            if (!owner) return;
                            owner->resting = false;
                            askAgainIfDue(owner);
                        }};
}

void CoalescedRequest::ask() {
    ask(m_state);
}

bool CoalescedRequest::awaited() const {
    return !m_state->onTheWire.expired();
}

bool CoalescedRequest::asksAgain() const {
    return m_state->askedAgain;
}

void CoalescedRequest::ask(const std::shared_ptr<State>& state) {
    if (!state->onTheWire.expired() || state->resting) {
        state->askedAgain = true;
        return;
    }
    state->askedAgain = false;
    const auto token = std::make_shared<const char>();
    state->onTheWire = token;
    const std::weak_ptr<State> weakState = state;
    const WWHttp::QuietRequests quiet;
    const bool sent = state->send([token, weakState](const Reply& reply) {
        const std::shared_ptr<State> owner = weakState.lock();
        if (!owner) return;
        owner->onTheWire.reset();
        owner->onReply(reply);
        askAgainIfDue(owner);
    });
    if (!sent) return state->onTheWire.reset();
    state->resting = true;
    engine::Scheduler::instance().scheduleOnce(state->endRest, kLeastInterval);
}

void CoalescedRequest::askAgainIfDue(const std::shared_ptr<State>& state) {
    if (state->onTheWire.expired() && !state->resting && std::exchange(state->askedAgain, false)) ask(state);
}
