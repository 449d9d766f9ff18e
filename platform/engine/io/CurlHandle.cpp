/*
 * Sets up a libcurl easy handle from an HttpTransfer and turns libcurl's result into an
 * HttpOutcome. The constructor sets the general options, then setMethod the verb and the body, and
 * setCallbacks the routes by which reply data and progress reach the transfer's functions. libcurl
 * is given pointers into both this object and the transfer, so neither may move or go away while
 * the transfer runs.
 */
#include "engine/io/CurlHandle.h"

#include <cstdlib>

namespace engine {

// Serves as libcurl's write function for headers and body alike. Returning 0 for a chunk that has
// bytes makes libcurl abort the transfer. With 100 bytes left, a chunk of 60 passes and leaves 40;
// a following one of 50 sets tooLong and ends it.
size_t CurlHandle::feed(char* data, size_t size, size_t count, void* counted) {
    const auto& [sink, bytesLeft, tooLong] = *static_cast<const Counted*>(counted);
    const size_t length = size * count;
    if (length > *bytesLeft) {
        *tooLong = true;
        return 0;
    }
    *bytesLeft -= length;
    return !*sink || (*sink)({data, length}) ? length : 0;
}

namespace {

int reportProgress(void* transfer, curl_off_t totalDown, curl_off_t nowDown, curl_off_t totalUp, curl_off_t nowUp) {
    const auto& report = static_cast<const HttpTransfer*>(transfer)->onProgress;
    // For libcurl 0 means go on and 1 means abort, the reverse of what the report returns.
    return report(double(totalDown), double(nowDown), double(totalUp), double(nowUp)) ? 0 : 1;
}

/// The user's proxy exceptions plus this machine, which no proxy could reach for us.
std::string directHosts() {
    const std::string loopback = "localhost,127.0.0.1,::1";
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (!configured) return loopback;
    // A lone "*" stands for every host, but only as the entire value, so nothing may be put in
    // front of it.
    return std::string_view(configured) == "*" ? configured : loopback + "," + configured;
}

}  // namespace

void initCurl() {
    // A local static is initialised once even when several threads arrive together, so
    // curl_global_init runs a single time.
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHandle::CurlHandle(const HttpTransfer& transfer) {
    initCurl();
    m_easy.reset(curl_easy_init());
    CURL* easy = get();
    // libcurl keeps this pointer until the handle is cleaned up. m_easy is the last member and so
    // the first destroyed, before the buffer and the header list that it refers to.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_error.data());
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    // Addresses come from servers, so they must not be able to name a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, directHosts().c_str());
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling does not wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // libcurl silently repeats a request whose kept-alive connection has died; a command must not run twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(transfer.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(transfer.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, long(transfer.stall.bytesPerSecond));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(transfer.stall.seconds.count()));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(transfer.followRedirects));
    if (!transfer.range.empty()) curl_easy_setopt(easy, CURLOPT_RANGE, transfer.range.c_str());
    if (transfer.receiveBuffer != 0) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, long(transfer.receiveBuffer));
    setMethod(transfer);
    setCallbacks(transfer);
}

void CurlHandle::setMethod(const HttpTransfer& transfer) {
    CURL* easy = get();
    switch (transfer.method) {
        case HttpMethod::Get: return;
        case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); return;
        case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); return;
        // The POSTFIELDS option below makes the request a POST, so a PUT only has to replace the
        // verb.
        case HttpMethod::Put: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"); break;
        case HttpMethod::Post: break;
    }
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.body.size()));
    // Not copied, unlike libcurl's other string options: it reads the transfer's own bytes while
    // sending. As the size is given, the body may contain null bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    if (transfer.contentType.empty()) return;
    m_headers.reset(curl_slist_append(nullptr, ("Content-Type: " + transfer.contentType).c_str()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers.get());
}

void CurlHandle::setCallbacks(const HttpTransfer& transfer) {
    CURL* easy = get();
    m_mostBytes = m_bytesLeft = transfer.mostReplyBytes;
    m_body = {&transfer.onBody, &m_bytesLeft, &m_tooLong};
    m_header = {&transfer.onHeader, &m_bytesLeft, &m_tooLong};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, feed);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, feed);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &m_header);
    if (!transfer.onProgress) return;
    // Without this libcurl never calls the progress function.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
}

HttpOutcome CurlHandle::perform() {
    return outcome(curl_easy_perform(get()));
}

HttpOutcome CurlHandle::outcome(CURLcode result) const {
    // A transfer cut after its header has a status too, but reporting it would pass half a body off as whole.
    if (m_tooLong) {
        // Comes before the look at result, where the cut shows only as a general write error.
        return {.error = "the reply is longer than " + std::to_string(m_mostBytes) + " bytes", .tooLong = true};
    }
    if (result != CURLE_OK) {
        const bool unsent = result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_COULDNT_RESOLVE_HOST ||
                            result == CURLE_COULDNT_CONNECT;
        // The buffer can be empty even after a failure; the general text for the code then takes
        // its place.
        return {kHttpNoStatus, 0, m_error[0] ? m_error.data() : curl_easy_strerror(result), unsent};
    }
    long status = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // A 404 arrives here too, as libcurl is not asked to fail on HTTP errors. The length is -1
    // when the reply did not state one.
    return {int(status), double(length), {}};
}

}  // namespace engine
