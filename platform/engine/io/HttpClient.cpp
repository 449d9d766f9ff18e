/*
 * Turns each request into a transfer on one of two worker lanes and hands the answer back through
 * the request's own callback. GET takes one lane and every other method the other, and a lane runs
 * its transfers one at a time in the order sent. The workers' mailboxes tie making, sending and
 * teardown to the main thread.
 */
#include "engine/io/HttpClient.h"

#include "engine/io/HttpWorker.h"

namespace engine {
namespace {

std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

HttpClient& HttpClient::instance() {
    auto& client = sharedClient();
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
}

void HttpClient::destroyInstance() {
    sharedClient().reset();
}

HttpClient::HttpClient() : m_queries(std::make_unique<HttpWorker>()), m_commands(std::make_unique<HttpWorker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Ref<HttpRequest>& request) {
    const bool isQuery = request->method == HttpMethod::Get;
    // A fresh response for each send lets one request be in flight several times.
    const auto response = std::make_shared<HttpResponse>();
    response->request = request;

    HttpTransfer transfer;
    transfer.method = request->method;
    transfer.url = request->url;
    transfer.body = request->body;
    transfer.contentType = "application/octet-stream";
    transfer.followRedirects = isQuery;
    // The raw pointer stays good because the completion below shares ownership of the response,
    // and the worker keeps that completion until the transfer is over.
    transfer.onBody = [body = &response->body](std::string_view bytes) {
        body->append(bytes);
        return true;
    };
    (isQuery ? m_queries : m_commands)->submit(std::move(transfer), [response](const HttpOutcome& outcome) {
        response->status = outcome.status;
        response->error = outcome.error;
        response->unsent = outcome.unsent;
        // What came of an endless reply is no use to anyone, and may be large.
        if (outcome.tooLong) std::string().swap(response->body);
        response->request->onResponse(response.get());
    });
}

}  // namespace engine
