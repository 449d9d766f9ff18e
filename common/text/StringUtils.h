#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/StringFormat.h"

/// Splitting, replacing, trimming and checking of byte texts.
namespace nsCommon {

std::string IntToString10(int value);
std::string UnsignedLongToStringS16(unsigned long value);
std::string StringToUpper(std::string_view text);
/// Reads a leading decimal number as atoi does; one that does not fit keeps its low 32 bits.
int StringToInt(std::string_view text);

/// True for no text, and for "0", which is how an empty table cell is saved.
bool Is_string_null(const char* text);
bool Is_string_null(std::string_view text);
/// An optional sign, then digits only.
bool IsInt(std::string_view text);

/// Every piece between separators, the empty ones in their places.
std::vector<std::string> StringSplit(std::string_view text, std::string_view separator);
/// The `number`-th piece, counting from 1; empty when there are fewer.
std::string GetSNumInS(std::string_view text, std::string_view separator, int number);
/// Sets `pieces` to the pieces that are not empty; true when there is one.
bool StringToKen(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
/// The piece at `position`, which moves past its separator, or becomes -1 after the last piece.
std::string StringToKen(std::string_view text, std::string_view separator, int& position);
/// Like StringToKen, but a separator between a piece's first `open` and the next `close` does not split.
bool StringToKenEx(std::string_view text, std::string_view separator, std::string_view open, std::string_view close,
                   std::vector<std::string>& pieces);

/// Replaces until no `from` is left, also those that a replacement brings about.
void StringReplaceAllFast(std::string& text, std::string_view from, std::string_view to);
std::string StringReplaceAll(std::string text, std::string_view from, std::string_view to);

namespace StringUtils {

/// Appends the number with thousands separators; anything below 1 is "0".
void formatNumber(std::string& out, int number);
/// Appends the trimmed pieces that are not empty.
void splitStr(std::vector<std::string>& out, std::string_view text, std::string_view separator);
/// One pass from left to right: inserted text is not searched again.
void stringReplace(std::string& text, std::string_view from, std::string_view to);
void lTrim(std::string& text);
void rTrim(std::string& text);
void trim(std::string& text);

}  // namespace StringUtils

namespace Util {

/// Wall-clock milliseconds since the epoch.
int64_t getCurrentMillisecond();
std::string longlongToString(long long value);
/// Whether the character may occur in an e-mail address.
bool isValidChar(char c);
bool isValidEmail(std::string_view text);

}  // namespace Util
}  // namespace nsCommon
