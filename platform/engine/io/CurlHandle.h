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
    void setMethod(const HttpTransfer& transfer);
    void setCallbacks(const HttpTransfer& transfer);

    std::array<char, CURL_ERROR_SIZE> m_error{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{nullptr, curl_easy_cleanup};
};

}  // namespace engine
