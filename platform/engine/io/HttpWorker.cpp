/*
 * Runs queued transfers in order on one thread and passes each outcome through a mailbox to the
 * main thread, where its completion is called. Transfers are shared under the mutex, while
 * completions stay on the main thread in a parallel queue. The two match up by order alone, so
 * every transfer that is taken must post exactly one outcome.
 */
#include "engine/io/HttpWorker.h"

#include "engine/io/CurlHandle.h"

namespace engine {
namespace {

std::atomic<std::size_t> unfinishedTransfers = 0;

}  // namespace

std::size_t HttpWorker::unfinishedCount() {
    return unfinishedTransfers;
}

HttpWorker::HttpWorker() : m_outcomes([this](const HttpOutcome& outcome) { complete(outcome); }) {
    initCurl();
    m_multi = std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
    }
    m_wakeUp.notify_one();
    // The thread may be asleep in either of two places: the condition variable when idle, or
    // libcurl's poll in mid-transfer. Each needs its own wake-up.
    curl_multi_wakeup(m_multi.get());
    if (m_thread.joinable()) m_thread.join();
    // Transfers still queued never reach the decrement in run(), so they are taken off here. After
    // the join the queue needs no lock.
    unfinishedTransfers -= m_transfers.size();
}

void HttpWorker::submit(HttpTransfer transfer, Completion completion) {
    ++unfinishedTransfers;
    m_completions.push_back(std::move(completion));
    {
        const std::lock_guard lock(m_mutex);
        m_transfers.push_back(std::move(transfer));
    }
    m_wakeUp.notify_one();
    if (!m_thread.joinable()) m_thread = std::thread(&HttpWorker::run, this);
}

void HttpWorker::run() {
    while (const auto transfer = waitForTransfer()) {
        // Posted before the count drops, so a count of zero means that every finished outcome is
        // already in its mailbox.
        m_outcomes.post(perform(*transfer));
        --unfinishedTransfers;
    }
}

std::optional<HttpTransfer> HttpWorker::waitForTransfer() {
    std::unique_lock lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return m_quitting || !m_transfers.empty(); });
    if (m_quitting) return std::nullopt;
    HttpTransfer transfer = std::move(m_transfers.front());
    m_transfers.pop_front();
    return transfer;
}

HttpOutcome HttpWorker::perform(const HttpTransfer& transfer) {
    constexpr int kPollMilliseconds = 1000;
    CURLM* multi = m_multi.get();
    const CurlHandle handle(transfer);
    curl_multi_add_handle(multi, handle.get());
    int running = 0;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !isQuitting()) {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* verdict = curl_multi_info_read(multi, &unread);
    // With no message from libcurl, as when quitting cut the loop short, the transfer counts as
    // aborted. The message is read before the handle is removed, since it does not outlive that.
    HttpOutcome outcome = handle.outcome(verdict ? verdict->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(multi, handle.get());
    return outcome;
}

bool HttpWorker::isQuitting() {
    const std::lock_guard lock(m_mutex);
    return m_quitting;
}

void HttpWorker::complete(const HttpOutcome& outcome) {
    // Taken out first: the completion may destroy this worker.
    const Completion completion = std::move(m_completions.front());
    m_completions.pop_front();
    completion(outcome);
}

}  // namespace engine
