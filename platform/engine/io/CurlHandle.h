#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>

#include "engine/io/HttpTransfer.h"

namespace engine {

/// Starts libcurl up, once. Call it before any thread of ours uses the library.
void initCurl();

/// A libcurl easy handle and its header list, set up for one transfer that must outlive it.
class CurlHandle {
public:
    explicit CurlHandle(const HttpTransfer& transfer);
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* get() const { return m_easy.get(); }
    /// Runs the transfer to its end on the calling thread.
    HttpOutcome perform();
    /// What the transfer amounts to, given libcurl's verdict on it.
    HttpOutcome outcome(CURLcode result) const;

private:
    /// A sink of the transfer's, and what is left of the reply's budget, which headers and body share.
    struct Counted {
        const std::function<bool(std::string_view)>* sink;
        std::uint64_t* bytesLeft;
        bool* tooLong;
    };

    static size_t feed(char* data, size_t size, size_t count, void* counted);
    void setMethod(const HttpTransfer& transfer);
    void setCallbacks(const HttpTransfer& transfer);

    std::array<char, CURL_ERROR_SIZE> m_error{};
    std::uint64_t m_mostBytes = 0;
    std::uint64_t m_bytesLeft = 0;
    bool m_tooLong = false;
    Counted m_body{};
    Counted m_header{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{nullptr, curl_easy_cleanup};
};

}  // namespace engine
