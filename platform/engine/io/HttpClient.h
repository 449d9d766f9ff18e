#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpTransfer.h"

namespace engine {

class HttpWorker;
struct HttpResponse;

/// What to ask a server. One request may be sent any number of times.
struct HttpRequest : Object {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  ///< any bytes
    std::string tag;   ///< free for the sender
    Callback<HttpResponse*> onResponse;
};

/// A server's answer, or the news that there was none. It lives for the length of the callback.
struct HttpResponse {
    Ref<HttpRequest> request;
    int status = kHttpNoStatus;
    std::string body;  ///< the bytes as they were sent, never inflated
    std::string error;
    bool unsent = false;  ///< as in HttpOutcome

    bool succeeded() const { return status == kHttpOk; }
};

/// Sends requests from worker threads and delivers every outcome, failures too, on the main thread.
class HttpClient {
public:
    static HttpClient& instance();
    /// Abandons whatever is in flight, without waiting and without callbacks. instance() then starts afresh.
    static void destroyInstance();

    HttpClient();
    ~HttpClient();

    void send(const Ref<HttpRequest>& request);

private:
    // Two lanes, so that a query to a server that hangs does not hold up the commands to another.
    std::unique_ptr<HttpWorker> m_queries;
    std::unique_ptr<HttpWorker> m_commands;
};

}  // namespace engine
