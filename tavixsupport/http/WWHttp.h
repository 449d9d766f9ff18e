#pragma once

#include <deque>
#include <map>
#include <string>

#include "common/Singleton.h"
#include "engine/core/Callback.h"
#include "engine/io/HttpClient.h"
#include "tavixsupport/file/cDataProcess.h"

namespace engine {
class Node;
}

/// Sees every request before it is sent and every reply before it is delivered.
class cWWHttpDelegate {
public:
    virtual ~cWWHttpDelegate() = default;
    /// True holds a POST back until WWHttp::HttpPostAgain.
    virtual bool HttpRequest(engine::HttpRequest*) { return false; }
    /// True consumes the reply: a POST then stays at the head of the queue, a GET is forgotten.
    virtual bool HttpResponse(engine::HttpResponse*) { return false; }
};

/// What the data pointer of a completion callback points at. It lives for the length of the call.
struct stHttpReply {
    std::string tag;
    std::string data;  ///< decompressed
};

/// A completion callback: called with a null node and a stHttpReply, for status 200 only.
using tagHttpRequestData = engine::Callback<engine::Node*, void*>;

/// The game's road to its servers: POSTs go compressed, one at a time and in order; GETs go at once.
/// A callback's target is kept alive until its request is done with.
class WWHttp : public engine::Object, public Singleton<WWHttp> {
public:
    /// While one lives, the requests queued or sent are the game's own, such as a badge's count asked on a timer or
    /// after a push: nobody waits for them, so the delegate shows no wait for them and asks nobody when one fails, and
    /// one that fails is dropped for its sender to ask again at its next time. Only for requests that change nothing.
    class QuietRequests {
    public:
        QuietRequests() { ++s_quietScopes; }
        ~QuietRequests() { --s_quietScopes; }
        QuietRequests(const QuietRequests&) = delete;
        QuietRequests& operator=(const QuietRequests&) = delete;
    };

    void httpPost(const std::string& tag, const std::string& url, const std::string& body,
                  const tagHttpRequestData& callback);
    void httpGet(const std::string& tag, const std::string& url, const tagHttpRequestData& callback);
    /// Offers the head of the queue for sending again. One that is only slow is waited for, or it would be carried out
    /// twice.
    void HttpPostAgain();
    /// Whether the request is the POST at the head of the queue.
    bool IsHead(const engine::HttpRequest* request) const { return !m_posts.empty() && m_posts.front() == request; }
    /// Whether the request is one of the game's own, sent under `QuietRequests`.
    bool IsQuiet(const engine::HttpRequest* request) const;
    /// The number of queued POSTs, the one in flight included.
    int GetRequestCount() const { return static_cast<int>(m_posts.size()); }
    /// Forgets every request; replies that still arrive reach the delegate only.
    void ClearData();
    /// How often the queue has been emptied, as at each logout.
    static int clearings() { return s_clearings; }

    unsigned compressType = cDataProcess::kPlain;
    unsigned decompressType = cDataProcess::kPlain;
    cWWHttpDelegate* delegate = nullptr;  ///< not owned

private:
    engine::Ref<engine::HttpRequest> addRequest(engine::HttpMethod method, const std::string& tag,
                                                const std::string& url, const tagHttpRequestData& callback);
    void sendHead();
    void onResponse(engine::HttpResponse* response);

    // Each entry owns its request and its target, so a queue that is destroyed frees them instead of leaking them.
    struct Expected {
        engine::Ref<engine::HttpRequest> request;
        tagHttpRequestData callback;
        bool underWay = false;
        bool quiet = false;
    };
    std::map<const engine::HttpRequest*, Expected> m_expected;
    std::deque<engine::Ref<engine::HttpRequest>> m_posts;
    static inline int s_quietScopes = 0;
    static inline int s_clearings = 0;
};
