/*
 * Keeps the request log, the pending faults and the rewriter under one mutex, since HTTP workers
 * and the push thread use them at the same time. Both strikes and delay find their fault through
 * take, which expects the caller to hold the mutex.
 */
#include "sandbox/transport/Traffic.h"

#include <algorithm>

namespace sandbox {

void Traffic::record(Request request) {
    if (!m_recording) return;
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back(std::move(request));
}

std::vector<Request> Traffic::requests(std::size_t skipped) const {
    const std::scoped_lock lock(m_mutex);
    // Clamped, so skipping 5 of 3 requests gives an empty list.
    return {m_requests.begin() + std::min(skipped, m_requests.size()), m_requests.end()};
}

void Traffic::inject(Fault fault) {
    const std::scoped_lock lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void Traffic::clearFaults() {
    const std::scoped_lock lock(m_mutex);
    m_faults.clear();
    // A count and not a flag, so each waiter can compare it with the value it saw and nobody has
    // to reset it.
    ++m_timesCleared;
    m_cleared.notify_all();
}

bool Traffic::strikes(Fault::Kind kind, const std::string& method) {
    const std::scoped_lock lock(m_mutex);
    return take(kind, method).has_value();
}

void Traffic::delay(const std::string& method, Fault::Kind kind) {
    std::unique_lock lock(m_mutex);
    const int before = m_timesCleared;
    // Waiting releases the mutex, so other requests go on. The fault is a copy, since clearing
    // empties the vector meanwhile.
    if (const auto fault = take(kind, method))
        m_cleared.wait_for(lock, fault->delay, [&] { return m_timesCleared != before; });
}

void Traffic::setRewriter(Rewriter rewriter) {
    const std::scoped_lock lock(m_mutex);
    m_rewriter = std::move(rewriter);
}

std::string Traffic::rewritten(const std::string& method, const std::string& text) const {
    const std::scoped_lock lock(m_mutex);
    // Runs under the mutex, so a rewriter must not call back into this object.
    return m_rewriter ? m_rewriter(method, text) : text;
}

std::optional<Fault> Traffic::take(Fault::Kind kind, const std::string& method) {
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), [&](const Fault& fault) {
        const bool matches = fault.match.empty() ? method != kHeartbeat : method.find(fault.match) != std::string::npos;
        return fault.kind == kind && fault.times != 0 && matches;
    });
    if (found == m_faults.end()) return std::nullopt;
    // A negative count is never used up. A fault that reaches 0 stays in the list but no longer
    // matches.
    if (found->times > 0) --found->times;
    return *found;
}

}  // namespace sandbox
