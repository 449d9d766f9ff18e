/*
 * Queues POSTs and sends only the head; its reply takes it off and sends the next, while GETs skip
 * the queue. An entry in m_expected holds the request and its callback until the reply is done
 * with. The delegate can hold a POST back or consume its reply, and the POST then stays at the
 * head until HttpPostAgain().
 */
#include "tavixsupport/http/WWHttp.h"

using engine::HttpMethod;

void WWHttp::httpPost(const std::string& tag, const std::string& url, const std::string& body,
                      const tagHttpRequestData& callback) {
    const auto request = addRequest(HttpMethod::Post, tag, url, callback);
    request->body = cDataProcess::CompressData(body, compressType);
    m_posts.push_back(request);
    if (m_posts.size() == 1) return sendHead();
    // The player's request waits behind one of the game's own, which would show no wait: the delegate is told now.
    if (delegate && !IsQuiet(request) && IsQuiet(m_posts.front())) delegate->HttpRequest(request);
}

void WWHttp::httpGet(const std::string& tag, const std::string& url, const tagHttpRequestData& callback) {
    const auto request = addRequest(HttpMethod::Get, tag, url, callback);
    engine::HttpClient::instance().send(request);
    // The request has already been handed over, so the delegate's answer is not used: a GET cannot
    // be held back.
    if (delegate) delegate->HttpRequest(request);
}

bool WWHttp::IsQuiet(const engine::HttpRequest* request) const {
    const auto entry = m_expected.find(request);
    return entry != m_expected.end() && entry->second.quiet;
}

void WWHttp::HttpPostAgain() {
    sendHead();
}

void WWHttp::ClearData() {
    ++s_clearings;
    m_posts.clear();
    // Emptied before the targets go, since a dying target may come back here.
    const auto dropped = std::exchange(m_expected, {});
}

engine::Ref<engine::HttpRequest> WWHttp::addRequest(HttpMethod method, const std::string& tag, const std::string& url,
                                                    const tagHttpRequestData& callback) {
    auto request = engine::make<engine::HttpRequest>();
    request->method = method;
    request->url = url;
    request->tag = tag;
    // Held weakly: a strong hold would make a loop with the queue's own hold on the request, and neither would go.
    request->onResponse = {this, &WWHttp::onResponse};
    // The entry's hold on the request also keeps its address, the map's key, from being reused.
    // Quiet is fixed now, so a later resend stays quiet.
    m_expected[request] = {.request = request, .callback = callback.retaining(), .quiet = s_quietScopes > 0};
    return request;
}

void WWHttp::sendHead() {
    if (m_posts.empty()) return;
    const auto head = m_posts.front();
    if (delegate && delegate->HttpRequest(head)) return;
    const auto entry = m_expected.find(head);
    // Marks the head as under way and stops if it already was, so asking again cannot post it
    // twice.
    if (entry == m_expected.end() || std::exchange(entry->second.underWay, true)) return;
    engine::HttpClient::instance().send(head);
}

void WWHttp::onResponse(engine::HttpResponse* response) {
    const engine::HttpRequest* request = response->request;
    // Cleared before the delegate is asked, because HttpPostAgain() called from inside its answer
    // would otherwise send nothing.
    if (const auto entry = m_expected.find(request); entry != m_expected.end()) entry->second.underWay = false;
    const bool consumed = delegate && delegate->HttpResponse(response);
    if (consumed && request->method == HttpMethod::Post) return;

    const auto entry = m_expected.extract(request);
    // A reply that arrives after ClearData() must not remove the head of a newer queue.
    if (!m_posts.empty() && m_posts.front() == request) {
        m_posts.pop_front();
        // The next POST goes before this one's callback. With A and B queued, A's reply sends B,
        // and a POST made in A's callback waits behind B.
        sendHead();
    }
    // A failed request that the delegate did not consume ends here, and its callback is never
    // called.
    if (consumed || entry.empty() || !response->succeeded()) return;
    stHttpReply reply{request->tag, cDataProcess::DecompressData(response->body, decompressType)};
    entry.mapped().callback(nullptr, &reply);
}
