#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpTransfer.h"

namespace nsTavixsuport {

class KxHttpClientEx;
struct KxHttpResponseEx;

/// One request for a KxHttpClientEx. Leave it alone between send() and its callback.
struct KxHttpRequestEx : engine::Object {
    enum class Kind { Get, Post, Put, Delete, LengthOnly, None };
    using Completion = engine::Callback<KxHttpClientEx*, KxHttpResponseEx*>;

    Kind kind = Kind::None;
    std::string url;
    std::string data;  ///< the body of a POST or PUT
    std::string tag;
    Completion completion;  ///< its target is kept alive from send() until it has been called
    void* userData = nullptr;
    std::vector<std::string> headers;  ///< for the sender's own use; they are not sent
    int64_t rangeStart = 0;
    int64_t rangeEnd = 0;      ///< 0 leaves the range open
    size_t receiveBuffer = 0;  ///< see engine::HttpTransfer
    engine::StallBound stall = engine::kStalledRequest;
    /// Beyond this, headers and body together, the reply fails with `tooLong`.
    uint64_t mostReplyBytes = engine::kMostReplyBytes;
};

/// The answer to a KxHttpRequestEx.
struct KxHttpResponseEx : engine::Object {
    engine::Ref<KxHttpRequestEx> request;
    bool succeeded = false;  ///< the whole of a reply with status 200 or 206 arrived
    std::string body;
    std::string header;
    int status = engine::kHttpNoStatus;
    std::string error;
    double contentLength = 0;
    bool tooLong = false;  ///< given up for outgrowing the request's mostReplyBytes; the status is then kHttpNoStatus
};

}  // namespace nsTavixsuport
