/*
 * Splits, replaces, trims, tests and converts byte strings. Most splitting rests on the
 * `StringToKen` that takes a position: `StringSplit` repeats it until the position turns negative,
 * and other splitters filter or pick from those pieces. Letters and digits are ASCII only, so the
 * bytes of UTF-8 characters are never taken for them.
 */
#include "common/text/StringUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace nsCommon {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetterOrDigit(char c) {
    return isDigit(c) || isLower(c) || (c >= 'A' && c <= 'Z');
}

/// An empty text is found nowhere, so that loops over its occurrences end.
size_t findText(std::string_view text, std::string_view wanted, size_t from = 0) {
    return wanted.empty() ? kNone : text.find(wanted, from);
}

}  // namespace

std::string IntToString10(int value) {
    return std::to_string(value);
}

std::string UnsignedLongToStringS16(unsigned long value) {
    return StringFormat("%lx", value);
}

std::string StringToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (isLower(c)) c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

int StringToInt(std::string_view text) {
    // Reading stops at the first character that is no digit, so "12ab" is 12 and "" is 0. Larger
    // numbers keep their low 32 bits: "4294967295" becomes -1.
    return static_cast<int>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

bool Is_string_null(const char* text) {
    // The explicit view selects the other overload; passing `text` itself would recurse.
    return !text || Is_string_null(std::string_view(text));
}

bool Is_string_null(std::string_view text) {
    // "0" counts as empty because tables write an empty cell that way.
    return text.empty() || text == "0";
}

// Accepts one sign but needs a digit after it. The range is not checked, so a number too long for
// an int passes.
bool IsInt(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

std::vector<std::string> StringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Runs at least once, so even an empty text gives one piece. Empty pieces stay: "a,,b" gives
    // three and "a," gives two.
    for (int position = 0; position >= 0;) pieces.push_back(StringToKen(text, separator, position));
    return pieces;
}

std::string GetSNumInS(std::string_view text, std::string_view separator, int number) {
    const auto pieces = StringSplit(text, separator);
    // `number` counts from 1.
    return number >= 1 && number <= std::ssize(pieces) ? pieces[static_cast<size_t>(number - 1)] : "";
}

bool StringToKen(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    pieces = StringSplit(text, separator);
    std::erase(pieces, "");
    return !pieces.empty();
}

// `position` is the byte offset to read from and is moved past the separator, or set to -1 after
// the last piece. For "ab,c" it goes 0, 3, -1.
std::string StringToKen(std::string_view text, std::string_view separator, int& position) {
    if (position < 0) return {};
    const size_t start = std::min(static_cast<size_t>(position), text.size());
    const size_t end = findText(text, separator, start);
    position = end == kNone ? -1 : static_cast<int>(end + separator.size());
    // With `end` at npos the length is still larger than the rest, so `substr` runs to the end of
    // the text.
    return std::string(text.substr(start, end - start));
}

bool StringToKenEx(std::string_view text, std::string_view separator, std::string_view open, std::string_view close,
                   std::vector<std::string>& pieces) {
    pieces.clear();
    if (separator.empty()) return false;
    while (!text.empty()) {
        size_t end = text.find(separator);
        // A separator between `open` and `close` does not split. In "(b,c),d" the comma at 2 lies
        // inside the brackets, so the search resumes after the ")" and finds the one at 5. Without
        // a `close` the text splits as usual.
        if (const size_t opened = findText(text, open); opened < end) {
            const size_t closed = findText(text, close, opened + open.size());
            if (closed != kNone && closed > end) end = text.find(separator, closed + close.size());
        }
        if (end != 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == kNone ? text.size() : end + separator.size());
    }
    return !pieces.empty();
}

void StringReplaceAllFast(std::string& text, std::string_view from, std::string_view to) {
    // Searching again from the start would never end.
    if (to.find(from) != kNone) return StringUtils::stringReplace(text, from, to);
    // Starting over also replaces matches that a replacement has just formed: "aa" to "a" turns
    // "aaaa" into "a", where `stringReplace` leaves "aa". An empty `from` never gets here, as it
    // is found in any `to`.
    for (size_t at = text.find(from); at != kNone; at = text.find(from)) text.replace(at, from.size(), to);
}

std::string StringReplaceAll(std::string text, std::string_view from, std::string_view to) {
    StringReplaceAllFast(text, from, to);
    return text;
}

void StringUtils::formatNumber(std::string& out, int number) {
    std::string digits = std::to_string(std::max(number, 0));
    // Commas go in from the right, which leaves the offsets still to come unchanged: 1234567
    // becomes "1234,567", then "1,234,567". Negative numbers show as 0.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
    out += digits;
}

// Adds to `out` without clearing it. Pieces are trimmed before the test, so blank ones are dropped
// too.
void StringUtils::splitStr(std::vector<std::string>& out, std::string_view text, std::string_view separator) {
    for (std::string& piece : StringSplit(text, separator)) {
        trim(piece);
        if (!piece.empty()) out.push_back(std::move(piece));
    }
}

void StringUtils::stringReplace(std::string& text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text, so a `to` that contains `from` is not replaced again.
    for (size_t at = findText(text, from); at != kNone; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void StringUtils::lTrim(std::string& text) {
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

void StringUtils::rTrim(std::string& text) {
    // For an all-blank text `find_last_not_of` gives npos, and npos + 1 is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

void StringUtils::trim(std::string& text) {
    rTrim(text);
    lTrim(text);
}

int64_t Util::getCurrentMillisecond() {
    using namespace std::chrono;
    // This is wall-clock time and can jump when the system clock is set.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Util::longlongToString(long long value) {
    return std::to_string(value);
}

bool Util::isValidChar(char c) {
    return isLetterOrDigit(c) || c == '-' || c == '_' || c == '@' || c == '.';
}

bool Util::isValidEmail(std::string_view text) {
    constexpr size_t kMinLength = 5;
    constexpr int kMaxDomainDots = 3;
    // The length test must come first, since `front` is undefined on an empty text.
    if (text.size() < kMinLength || !isLetterOrDigit(text.front()) || text.ends_with('.')) return false;
    if (!std::all_of(text.begin(), text.end(), isValidChar)) return false;
    if (std::count(text.begin(), text.end(), '@') != 1) return false;
    if (text.find("@.") != kNone || text.find(".@") != kNone) return false;
    const std::string_view domain = text.substr(text.find('@'));
    const auto dots = std::count(domain.begin(), domain.end(), '.');
    return dots >= 1 && dots <= kMaxDomainDots;
}

}  // namespace nsCommon
