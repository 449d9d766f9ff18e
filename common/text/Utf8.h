#pragma once

#include <string>
#include <string_view>

#include "common/cMyException.h"

/// Conversions between UTF-8 and wide text, for code points up to U+FFFF.
namespace nsCommon {

/// Code points above U+FFFF are dropped.
std::string g_GetUTF8FromUnicode(std::wstring_view text);
/// Throws cMyException for a damaged sequence and for one of four bytes or more.
std::wstring g_GetUnicodeFromUTF8(std::string_view text);
inline std::wstring utf8_wchar(std::string_view text) {
    return g_GetUnicodeFromUTF8(text);
}

// Our platforms have no multi-byte code page, so conversions that go through one give an empty text.
inline std::wstring MB2WC(std::string_view) {
    return {};
}
inline std::string WC2MB(std::wstring_view) {
    return {};
}
inline std::wstring UT2WC(std::string_view) {
    return {};
}
inline std::string WC2UT(std::wstring_view) {
    return {};
}
inline std::wstring g_GetUnicodeFromANSI(std::string_view) {
    return {};
}
inline std::string g_GetANSIFromUnicode(std::wstring_view) {
    return {};
}

}  // namespace nsCommon
