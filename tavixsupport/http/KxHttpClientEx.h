#pragma once

#include <memory>
#include <string>

#include "tavixsupport/http/KxHttpRequestEx.h"

namespace engine {
class HttpWorker;
}

namespace nsTavixsuport {

enum class eHttpType : unsigned { General = 0, Download = 1 };

/// The HTTP client for downloads: byte ranges, and writers that can stream a body to disk as it arrives.
/// Each type has one client with one worker thread; answers come one a frame, in the order of sending.
class KxHttpClientEx : public engine::Object {
public:
    /// Runs on the worker thread. Returns size * count to go on.
    using WriteCallback = size_t (*)(const void* data, size_t size, size_t count, KxHttpResponseEx* response);
    /// Runs on the worker thread. Returns 0 to go on.
    using ProgressCallback = int (*)(void* data, double totalDown, double nowDown, double totalUp, double nowUp);

    /// Null for an unknown type.
    static KxHttpClientEx* getHttpClient(eHttpType type);
    /// Abandons the type's transfers at once; none of their callbacks runs.
    static void destroyHttpClient(eHttpType type);
    static void destroyInstance();

    explicit KxHttpClientEx(eHttpType type);
    ~KxHttpClientEx() override;

    void send(const engine::Ref<KxHttpRequestEx>& request);
    /// Holds for the type's requests sent from now on, by this client and the ones that replace it.
    /// A null writer keeps the current one; a null progress function is none.
    void SetWriteCallBack(WriteCallback write, WriteCallback header, ProgressCallback progress, void* progressData);

    /// Posts on the calling thread and discards the reply.
    static bool HttpPost(const std::string& url, const std::string& body);
    /// Posts on the calling thread; true for status 200.
    static bool HttpPost(const std::string& url, const std::string& body, std::string& reply, int& status);

    /// The default writers: they append to the response's body and to its header.
    static size_t writeData(const void* data, size_t size, size_t count, KxHttpResponseEx* response);
    static size_t writeHeader(const void* data, size_t size, size_t count, KxHttpResponseEx* response);

private:
    engine::HttpTransfer configureCURL(KxHttpResponseEx& response) const;

    eHttpType m_type;
    std::unique_ptr<engine::HttpWorker> m_worker;
};

}  // namespace nsTavixsuport
