#include "Classes/net/CoalescedRequest.h"

#include <algorithm>
#include <vector>

#include "common/Singleton.h"
#include "engine/core/Scheduler.h"
#include "tavixsupport/http/WWHttp.h"

namespace {

/// Of every live request, so that `anyDue` may look at them.
std::vector<const void*>& liveStates() {
    static std::vector<const void*> states;
    return states;
}

}  // namespace

struct CoalescedRequest::State {
    State(Send send, ReplyCallback onReply) : send(std::move(send)), onReply(std::move(onReply)) {
        liveStates().push_back(this);
    }
    ~State() {
        std::erase(liveStates(), this);
        engine::Scheduler::instance().unschedule(endRest);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Answered, and asked again, but not yet sent, for its interval has not passed.
    bool due() const { return onTheWire.expired() && askedAgain && resting; }

    Send send;
    ReplyCallback onReply;
    /// Alive for as long as the queue holds the callback of the request on the wire.
    std::weak_ptr<const char> onTheWire;
    bool askedAgain = false;
    /// When it was asked again, by the times the queue had been emptied: a question asked before a logout goes with
    /// the requests that the logout drops.
    int askedBefore = 0;
    /// Until `kLeastInterval` has passed since the last request went.
    bool resting = false;
    engine::TimerCallback endRest;
};

CoalescedRequest::CoalescedRequest(Send send, ReplyCallback onReply)
    : m_state(std::make_shared<State>(std::move(send), std::move(onReply))) {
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

bool CoalescedRequest::anyDue() {
    return std::ranges::any_of(liveStates(), [](const void* state) { return static_cast<const State*>(state)->due(); });
}

bool CoalescedRequest::asksAgain() const {
    return m_state->askedAgain;
}

void CoalescedRequest::ask(const std::shared_ptr<State>& state) {
    if (!state->onTheWire.expired() || state->resting) {
        state->askedAgain = true;
        state->askedBefore = WWHttp::clearings();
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
    if (state->askedBefore != WWHttp::clearings()) state->askedAgain = false;
    if (state->onTheWire.expired() && !state->resting && std::exchange(state->askedAgain, false)) ask(state);
}
