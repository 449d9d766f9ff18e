#include "Classes/net/CoalescedRequest.h"

struct CoalescedRequest::State {
    Send send;
    ReplyCallback onReply;
    /// Alive for as long as the queue holds the callback of the request on the wire.
    std::weak_ptr<const char> onTheWire;
    bool askedAgain = false;
};

CoalescedRequest::CoalescedRequest(Send send, ReplyCallback onReply)
    : m_state(std::make_shared<State>(State{.send = std::move(send), .onReply = std::move(onReply)})) {}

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
    if (!state->onTheWire.expired()) {
        state->askedAgain = true;
        return;
    }
    state->askedAgain = false;
    const auto token = std::make_shared<const char>();
    state->onTheWire = token;
    const std::weak_ptr<State> weakState = state;
    const bool sent = state->send([token, weakState](const Reply& reply) {
        const std::shared_ptr<State> owner = weakState.lock();
        if (!owner) return;
        owner->onTheWire.reset();
        owner->onReply(reply);
        if (std::exchange(owner->askedAgain, false)) ask(owner);
    });
    if (!sent) state->onTheWire.reset();
}
