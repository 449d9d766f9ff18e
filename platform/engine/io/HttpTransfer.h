#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };

constexpr int kHttpNoStatus = -1;  ///< the transfer failed, or was cut before its end
constexpr int kHttpOk = 200;
constexpr int kHttpPartialContent = 206;

/// Everything libcurl needs for one exchange. The three functions run on the transferring thread; false aborts.
struct HttpTransfer {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::string range;  ///< "first-" or "first-last"; empty for none
    bool followRedirects = false;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds totalTimeout{60};
    size_t receiveBuffer = 0;  ///< the most bytes handed to `onBody` at once; 0 for libcurl's own 16 KB
    std::function<bool(std::string_view bytes)> onBody;
    std::function<bool(std::string_view line)> onHeader;
    std::function<bool(double totalDown, double nowDown, double totalUp, double nowUp)> onProgress;
};

/// How an HttpTransfer ended.
struct HttpOutcome {
    int status = kHttpNoStatus;
    double contentLength = 0;
    std::string error;
    /// No connection was made, so the server cannot have the request. Any other failure may come after it arrived.
    bool unsent = false;
};

}  // namespace engine
