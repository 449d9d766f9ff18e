#include "tavixsupport/web/UrlCoding.h"

#include <charconv>
#include <optional>

namespace {

constexpr size_t kEscapeLength = 3;

bool staysEscaped(char byte) {
    constexpr std::string_view kPunctuation = "!$&'()*+,-./:;=?@_";
    const bool isLetter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    return isLetter || (byte >= '0' && byte <= '9') || kPunctuation.find(byte) != std::string_view::npos;
}

/// The byte of the "%XX" that `text` starts with.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (byte > 0x7F || byte == ' ') {
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        } else {
            encoded += static_cast<char>(byte);
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        if (const auto byte = leadingEscape(text); byte && !staysEscaped(*byte)) {
            decoded += *byte;
            text.remove_prefix(kEscapeLength);
        } else {
            decoded += text[0] == '+' ? ' ' : text[0];
            text.remove_prefix(1);
        }
    }
    return decoded;
}
