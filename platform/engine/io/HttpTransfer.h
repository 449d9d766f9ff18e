#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "velmora/Settings.h"

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };

constexpr int kHttpNoStatus = -1;  ///< the transfer failed, or was cut before its end
constexpr int kHttpOk = 200;
constexpr int kHttpPartialContent = 206;

/// What a reply may bring, headers and body together, unless its transfer says otherwise. A server that sends more is
/// not waited for: the reply fails as soon as it outgrows this.
constexpr std::uint64_t kMostReplyBytes = velmora::settings::kMostReplyBytes;

/// Ends a transfer that moves too little: fewer than `bytesPerSecond` on average, for `seconds` on end. A server that
/// stops halfway, or sends a byte now and then, would otherwise hold the transfer until its total timeout.
struct StallBound {
    std::uint32_t bytesPerSecond;
    std::chrono::seconds seconds;
};

/// For a request: nothing at all arrives for this long.
constexpr StallBound kStalledRequest{1, std::chrono::seconds(20)};

/// Everything libcurl needs for one exchange. The three functions run on the transferring thread; false aborts.
struct HttpTransfer {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::string contentType;  ///< labels the body of a POST or PUT; empty leaves libcurl's own label
    std::string range;        ///< "first-" or "first-last"; empty for none
    bool followRedirects = false;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds totalTimeout{60};
    StallBound stall = kStalledRequest;
    std::uint64_t mostReplyBytes = kMostReplyBytes;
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
    /// It was given up for bringing more than `mostReplyBytes`. The server did get the request.
    bool tooLong = false;
};

}  // namespace engine
