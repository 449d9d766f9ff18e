#pragma once

#include "sandbox/core/Refusal.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr char kHeartbeat[] = "heartbeat";

/// Something that the sandbox received.
struct Request {
    /// A command's service, or "list", "file", "endpoint" or "push".
    std::string service;
    /// A command's method; "servers" or "details"; the file's path; the endpoint's name; "heartbeat".
    std::string method;
    /// A command's parameters; the list's "index" and "v"; a file's range; a heartbeat's player id.
    std::vector<std::string> params;
    /// The server that it was sent to; 0 for the list and the downloads.
    int server = 0;
    /// The reply's "errorCode"; 404 for a missing file; 500 when a fault stood in for the reply.
    int errorCode = 0;
    std::string error = {};

    /// Whether it shows a defect in the client or the sandbox: an unknown method, wrong parameters and the like.
    bool isDefect() const { return errorCode >= kDamagedBody && errorCode <= kInternalError; }
};

/// Something that is to go wrong.
struct Fault {
    enum class Kind {
        Answer500,    ///< the request is not carried out
        Drop,         ///< likewise, and the connection breaks; a heartbeat goes unanswered
        Delay,        ///< the request waits for `delay`, or until the faults are cleared
        Hold,         ///< likewise, but once it has been carried out: its reply tells of the state before the wait
        Cut,          ///< the connection breaks halfway through the reply
        IgnoreRange,  ///< a download is answered whole, with 200
        Damage,       ///< the reply is garbled
        SplitPush,    ///< a push frame arrives in pieces
    };
    static constexpr int kUntilCleared = -1;

    Kind kind;
    /// Strikes requests whose `Request::method` contains this text. Empty means all but heartbeats.
    std::string match = {};
    int times = 1;
    std::chrono::milliseconds delay = std::chrono::minutes(1);
};

/// Gives the text to send in place of a reply or a push. `method` is the request's, or "push".
using Rewriter = std::function<std::string(const std::string& method, const std::string& text)>;

/// Records the requests that arrive, and deals out the faults that a test has asked for.
class Traffic {
public:
    explicit Traffic(bool recording) : m_recording(recording) {}

    void record(Request request);
    std::vector<Request> requests(std::size_t skipped = 0) const;

    void inject(Fault fault);
    void clearFaults();
    /// Uses up one strike of the first fault of this kind that matches the method.
    bool strikes(Fault::Kind kind, const std::string& method);
    /// Waits out a delay, or a hold, if one strikes.
    void delay(const std::string& method, Fault::Kind kind = Fault::Kind::Delay);

    void setRewriter(Rewriter rewriter);
    std::string rewritten(const std::string& method, const std::string& text) const;

private:
    std::optional<Fault> take(Fault::Kind kind, const std::string& method);

    const bool m_recording;
    mutable std::mutex m_mutex;
    std::condition_variable m_cleared;
    int m_timesCleared = 0;
    std::vector<Request> m_requests;
    std::vector<Fault> m_faults;
    Rewriter m_rewriter;
};

}  // namespace sandbox
