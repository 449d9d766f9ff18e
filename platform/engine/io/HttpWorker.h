#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpTransfer.h"
#include "engine/io/Mailbox.h"

namespace engine {

/// Runs transfers one after another on a thread of its own, and reports one a frame on the main thread.
/// Destruction abandons the transfer in flight at once; nothing is reported afterwards.
class HttpWorker {
public:
    using Completion = std::function<void(const HttpOutcome&)>;

    HttpWorker();
    ~HttpWorker();

    /// `completion` never leaves the main thread, so it may own what the transfer's functions point at.
    void submit(HttpTransfer transfer, Completion completion);

    /// How many transfers of all workers are still on the wire, so that a test can hold game time meanwhile.
    static std::size_t unfinishedCount();

private:
    void run();
    std::optional<HttpTransfer> waitForTransfer();
    HttpOutcome perform(const HttpTransfer& transfer);
    bool isQuitting();
    void complete(const HttpOutcome& outcome);

    std::shared_ptr<void> m_multi;  ///< libcurl's multi interface, which unlike the easy one can be interrupted
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<HttpTransfer> m_transfers;
    bool m_quitting = false;
    std::deque<Completion> m_completions;
    Mailbox<HttpOutcome> m_outcomes;
    std::thread m_thread;
};

}  // namespace engine
