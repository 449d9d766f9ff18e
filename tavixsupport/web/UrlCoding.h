#pragma once

#include <string>
#include <string_view>

/// Escapes blanks and bytes outside ASCII, and nothing else.
std::string UrlEncode(std::string_view text);
/// Turns "+" into a blank and undoes escapes, except those of letters, digits and the punctuation of a URL.
std::string UrlDecode(std::string_view text);
