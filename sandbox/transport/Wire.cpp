/*
 * Turns a command body into a Command and a reply text into a zlib stream. A body inflates to
 * fields joined by "&": service, method, optional Base64 parameters and a signature. The signature
 * is checked before the parameters are split and typed, and a step that fails is refused with a
 * code for its kind.
 */
#include "sandbox/transport/Wire.h"

#include "sandbox/core/Crypto.h"
#include "sandbox/core/Refusal.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

namespace sandbox {
namespace {

constexpr uLongf kMaxCommandBytes = 64 * 1024;

std::string inflateText(const std::string& body) {
    // The buffer is the limit: a body that would inflate past 64 KiB fails for want of room and is
    // refused as damaged.
    std::string text(kMaxCommandBytes, '\0');
    // Goes in as the room available and comes out as the bytes written.
    uLongf size = text.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                  reinterpret_cast<const Bytef*>(body.data()), body.size());
    require(result == Z_OK, "Damaged request: the body does not inflate.", kDamagedBody);
    text.resize(size);
    return text;
}

std::string fromBase64(const std::string& encoded) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    // Decoded Base64 is never longer than its encoded form, so this is room enough.
    std::string text(encoded.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(text.data());
    int size = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    require(EVP_DecodeUpdate(context.get(), out, &size, reinterpret_cast<const unsigned char*>(encoded.data()),
                             static_cast<int>(encoded.size())) >= 0 &&
                EVP_DecodeFinal(context.get(), out + size, &tail) == 1,
            "Damaged request: the parameters are not Base64.", kDamagedBody);
    // The final call may add bytes after those of the update, so both counts make up the length.
    text.resize(size + tail);
    return text;
}

// Gives at least one piece, even for empty text, and keeps empty ones: "a&&b" becomes "a", "" and
// "b".
std::vector<std::string> split(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

Param toParam(const std::string& item) {
    static constexpr std::pair<std::string_view, Param::Type> kPrefixes[] = {
        {"Integer!P!", Param::Type::Integer},
        {"String!P!", Param::Type::String},
        {"Map!P!", Param::Type::Map},
        {"Array!P!java.lang.Integer!P!", Param::Type::IntegerList},
        {"List!P!java.lang.Integer!P!", Param::Type::IntegerList},
        {"Array!P!java.lang.String!P!", Param::Type::StringList},
        {"List!P!java.lang.String!P!", Param::Type::StringList},
    };
    // "Integer!P!5" gives the text "5" with type Integer. The order does not matter, as no prefix
    // begins with another. The value itself is not checked here.
    for (const auto& [prefix, type] : kPrefixes)
        if (item.starts_with(prefix)) return {item.substr(prefix.size()), type};
    refuse("Wrong parameters: one is of no known type.", kWrongParameters);
}

}  // namespace

Command decodeCommand(const std::string& body, const std::string& signingKey) {
    const std::vector<std::string> fields = split(inflateText(body), "&");
    require(fields.size() == 3 || fields.size() == 4, "Damaged request: expected three or four fields.", kDamagedBody);
    Command command{fields[0], fields[1]};
    const std::string params = fields.size() == 4 ? fromBase64(fields[2]) : "";

    // Built from the decoded parameters, so decoding has to come first. Service "a", method "b"
    // and "Integer!P!5" give "a$b$Integer!P!5$"; without parameters it is "a$b$".
    const std::string signedText = command.service + "$" + command.method + "$" + (params.empty() ? "" : params + "$");
    require(secretsMatch(fields.back(), md5(signedText + signingKey)), "Wrong signature.", kWrongSignature);

    // Splitting empty text would give one empty item, which toParam refuses, so a command without
    // parameters skips this.
    if (!params.empty())
        for (const std::string& item : split(params, "!DP!")) command.params.push_back(toParam(item));
    return command;
}

std::string deflateText(const std::string& text) {
    // An upper bound for the compressed size, so compress2 does not run out of room. It then sets
    // the size to what it wrote, and the body is cut to that.
    uLongf size = compressBound(text.size());
    std::string body(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  text.size(), Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    body.resize(size);
    return body;
}

}  // namespace sandbox
