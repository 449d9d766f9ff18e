/*
 * Converts wide text to UTF-8 and back, one code point at a time, in sequences of one to three
 * bytes. Encoding picks the length from the size of the code point. Decoding takes it from the
 * lead byte and throws as soon as the bytes do not fit it, so a caller never gets half a text.
 */
#include "common/text/Utf8.h"

#include <cstdint>

namespace nsCommon {
namespace {

char continuationByte(uint32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

int continuationCount(uint8_t lead) {
    if (lead < 0x80) return 0;
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    throw cMyException("UTF-8 not convertable to UTF-16");
}

}  // namespace

std::string g_GetUTF8FromUnicode(std::wstring_view text) {
    std::string bytes;
    for (const wchar_t character : text) {
        const auto code = static_cast<uint32_t>(character);
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (code < 0x800)
            bytes += {static_cast<char>(0xC0 | code >> 6), continuationByte(code)};
        else if (code <= 0xFFFF)
            bytes += {static_cast<char>(0xE0 | code >> 12), continuationByte(code >> 6), continuationByte(code)};
    }
    return bytes;
}

std::wstring g_GetUnicodeFromUTF8(std::string_view text) {
    constexpr uint32_t kLeadBits[] = {0x7F, 0x1F, 0x0F};
    std::wstring wide;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        int missing = continuationCount(lead);
        // The mask goes by the number of bytes still to come and strips the length marker. For E2
        // 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
        uint32_t code = lead & kLeadBits[missing];
        for (; missing > 0; --missing) {
            if (at == text.size()) throw cMyException("incomplete UTF-8 sequence");
            const auto next = static_cast<uint8_t>(text[at++]);
            if ((next & 0xC0) != 0x80) throw cMyException("invalid UTF-8 sequence");
            code = code << 6 | (next & 0x3F);
        }
        wide += static_cast<wchar_t>(code);
    }
    return wide;
}

}  // namespace nsCommon
