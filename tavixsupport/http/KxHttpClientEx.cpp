/*
 * Runs HTTP requests on a worker thread and hands the answer to the request's completion. send()
 * pairs a request with a new response, configureCURL() turns the two into a transfer whose sinks
 * fill that response, and the finish step copies the outcome into it before the completion runs.
 * The writers and the progress function belong to the type, not to the client, so a client that
 * replaces a destroyed one goes on with them. The static HttpPost() calls bypass all this and
 * block the calling thread.
 */
#include "tavixsupport/http/KxHttpClientEx.h"

#include "engine/io/CurlHandle.h"
#include "engine/io/HttpWorker.h"

namespace nsTavixsuport {
namespace {

using CURLRaii = engine::CurlHandle;
using engine::HttpMethod;
using Kind = KxHttpRequestEx::Kind;

/// What a type keeps across its clients: the client itself, and the writers its user chose.
struct TypeState {
    engine::Ref<KxHttpClientEx> client;
    KxHttpClientEx::WriteCallback write = KxHttpClientEx::writeData;
    KxHttpClientEx::WriteCallback header = KxHttpClientEx::writeHeader;
    KxHttpClientEx::ProgressCallback progress = nullptr;
    void* progressData = nullptr;
};

TypeState* stateOf(eHttpType type) {
    // One slot for each value of eHttpType, which is also its index. A new type needs a larger
    // array, or it gets null here and no client.
    static std::array<TypeState, 2> states;
    const auto index = static_cast<size_t>(type);
    return index < states.size() ? &states[index] : nullptr;
}

// Start 0 and end 499 give "0-499"; start 500 and end 0 give "500-", the rest of the file from
// byte 500.
std::string rangeText(const KxHttpRequestEx& request) {
    return std::to_string(request.rangeStart) + "-" + (request.rangeEnd != 0 ? std::to_string(request.rangeEnd) : "");
}

HttpMethod methodOf(Kind kind) {
    switch (kind) {
        case Kind::Post: return HttpMethod::Post;
        case Kind::Put: return HttpMethod::Put;
        case Kind::Delete: return HttpMethod::Delete;
        case Kind::LengthOnly: return HttpMethod::Head;
        default: return HttpMethod::Get;
    }
}

auto sinkFor(KxHttpClientEx::WriteCallback write, KxHttpResponseEx& response) {
    // Holds the response by reference, so the response must outlive the transfer. A writer that
    // returns fewer bytes than it was given makes the sink answer false.
    return [write, &response](std::string_view bytes) {
        return write(bytes.data(), 1, bytes.size(), &response) == bytes.size();
    };
}

}  // namespace

KxHttpClientEx* KxHttpClientEx::getHttpClient(eHttpType type) {
    auto* state = stateOf(type);
    if (!state) return nullptr;
    if (!state->client) state->client = engine::make<KxHttpClientEx>(type);
    return state->client;
}

void KxHttpClientEx::destroyHttpClient(eHttpType type) {
    if (auto* state = stateOf(type)) state->client.reset();
}

void KxHttpClientEx::destroyInstance() {
    destroyHttpClient(eHttpType::General);
    destroyHttpClient(eHttpType::Download);
}

KxHttpClientEx::KxHttpClientEx(eHttpType type) : m_type(type), m_worker(std::make_unique<engine::HttpWorker>()) {}

// Defined here because the header only declares HttpWorker, and unique_ptr needs the complete type
// to delete it.
KxHttpClientEx::~KxHttpClientEx() = default;

void KxHttpClientEx::send(const engine::Ref<KxHttpRequestEx>& request) {
    const auto response = engine::make<KxHttpResponseEx>();
    response->request = request;
    // Holding the response here keeps it alive for the sinks, which only refer to it. The
    // completion is a retaining copy, so its target lives until the call.
    auto finish = [this, response, completion = request->completion.retaining()](const engine::HttpOutcome& outcome) {
        response->status = outcome.status;
        response->succeeded = outcome.status == engine::kHttpOk || outcome.status == engine::kHttpPartialContent;
        response->error = outcome.error;
        response->contentLength = outcome.contentLength;
        response->tooLong = outcome.tooLong;
        // The completion may destroy this type's client, which drops the table's hold; this one
        // keeps the object valid until the call returns.
        const engine::Ref<KxHttpClientEx> keepAlive = this;
        completion(this, response);
    };
    m_worker->submit(configureCURL(*response), std::move(finish));
}

engine::HttpTransfer KxHttpClientEx::configureCURL(KxHttpResponseEx& response) const {
    const KxHttpRequestEx& request = *response.request;
    engine::HttpTransfer transfer;
    // Without an address it fails in its turn, and nothing is transferred.
    if (request.kind == Kind::None) return transfer;

    transfer.method = methodOf(request.kind);
    transfer.url = request.url;
    transfer.body = request.data;
    transfer.mostReplyBytes = request.mostReplyBytes;
    transfer.followRedirects = request.kind == Kind::Get || request.kind == Kind::Delete;
    const TypeState& state = *stateOf(m_type);
    transfer.receiveBuffer = request.receiveBuffer;
    transfer.stall = request.stall;
    transfer.onBody = sinkFor(state.write, response);
    transfer.onHeader = sinkFor(state.header, response);
    // PUT, DELETE and length-only requests stop here, without a range or progress reports.
    if (request.kind != Kind::Get && request.kind != Kind::Post) return transfer;

    transfer.range = rangeText(request);
    if (state.progress) {
        // The function and its data are copied, so a later SetWriteCallBack() leaves this transfer
        // as it is. The function's 0 for going on becomes true.
        transfer.onProgress = [progress = state.progress, data = state.progressData](auto... counts) {
            return progress(data, counts...) == 0;
        };
    }
    return transfer;
}

void KxHttpClientEx::SetWriteCallBack(WriteCallback write, WriteCallback header, ProgressCallback progress,
                                      void* progressData) {
    TypeState& state = *stateOf(m_type);
    if (write) state.write = write;
    if (header) state.header = header;
    // Unlike the writers, this is replaced even by null, which turns progress reports off.
    state.progress = progress;
    state.progressData = progressData;
}

bool KxHttpClientEx::HttpPost(const std::string& url, const std::string& body) {
    std::string reply;
    int status = 0;
    HttpPost(url, body, reply, status);
    // A reply with status 404 or 500 counts as true here; only a post that got no status is false.
    return status != engine::kHttpNoStatus;
}

bool KxHttpClientEx::HttpPost(const std::string& url, const std::string& body, std::string& reply, int& status) {
    KxHttpResponseEx response;
    const engine::HttpTransfer transfer{
        .method = HttpMethod::Post, .url = url, .body = body, .onBody = sinkFor(writeData, response)};
    // perform() finishes before this returns, so the sink may refer to the local response. It uses
    // the default writer, whatever SetWriteCallBack() chose.
    status = CURLRaii(transfer).perform().status;
    reply = std::move(response.body);
    return status == engine::kHttpOk;
}

size_t KxHttpClientEx::writeData(const void* data, size_t size, size_t count, KxHttpResponseEx* response) {
    response->body.append(static_cast<const char*>(data), size * count);
    return size * count;
}

size_t KxHttpClientEx::writeHeader(const void* data, size_t size, size_t count, KxHttpResponseEx* response) {
    response->header.append(static_cast<const char*>(data), size * count);
    return size * count;
}

}  // namespace nsTavixsuport
