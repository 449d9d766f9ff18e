#pragma once

#include <functional>
#include <memory>

#include "Classes/net/Reply.h"

/// Asks the server for something that announcements and pushes make stale, however many of them come: one request
/// at a time waits for its answer, at most one goes in half a second of game time, and what is asked meanwhile is asked
/// once more when both have passed, so that the last word follows the last change. A request whose answer will never
/// come, such as one dropped at logout or failed on the wire, is waited for no longer.
///
/// Its requests are the game's own (`WWHttp::QuietRequests`): they show no wait, and one that fails asks nobody.
class CoalescedRequest {
public:
    /// The least game time between two requests.
    static constexpr float kLeastInterval = 0.5f;

    /// Submits the request with the reply callback that it is given, and says whether it went.
    using Send = std::function<bool(const ReplyCallback& onReply)>;

    /// `onReply` is called with every answer, before the next request goes.
    CoalescedRequest(Send send, ReplyCallback onReply);

    void ask();
    bool awaited() const;
    /// Whether any request of this kind has been asked again and waits only for its interval to pass: a journey waits
    /// for it as for any request, though it shows no wait.
    static bool anyDue();
    /// Whether another request follows the answer: one that `onReply` receives is then not the last word.
    bool asksAgain() const;

private:
    struct State;
    static void ask(const std::shared_ptr<State>& state);
    /// Sends what was asked meanwhile, once the answer has come and the interval has passed.
    static void askAgainIfDue(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};
