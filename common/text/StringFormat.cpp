/*
 * Expands printf-style formats without passing the caller's format to snprintf. Formatter copies
 * plain text, parses each conversion and pairs it with the next argument. `printArgument` then
 * chooses a route by the argument's own kind, and `print` builds a small new format whose type
 * always matches the value it passes.
 */
#include "common/text/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nsCommon {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kMaxLength = 16383;
constexpr std::string_view kIntegerLetters = "diuoxXc";
constexpr std::string_view kRealLetters = "fFeEgGaA";

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    bool longLong = false;
    char letter = 0;
};

// `type` must suit `Value`, since snprintf cannot check it. Width and precision travel as "*"
// arguments; a negative precision counts as none.
template <typename Value>
std::string print(const Conversion& conversion, const std::string& type, Value value) {
    const std::string format = "%" + conversion.flags + "*.*" + type;
    const auto printInto = [&](char* buffer, size_t size) {
        return std::snprintf(buffer, size, format.c_str(), conversion.width, conversion.precision, value);
    };
    // The first pass only measures, and a failure, reported as a negative length, gives an empty
    // text. The second pass needs one byte more for the terminating zero.
    std::string result(static_cast<size_t>(std::max(printInto(nullptr, 0), 0)), '\0');
    printInto(result.data(), result.size() + 1);
    return result;
}

std::string printText(Conversion conversion, std::string_view text) {
    // Only "-" has a meaning for text. Precision would cut it, so it counts for "%s" alone: "%.2d"
    // given "hello" prints all of it.
    std::erase_if(conversion.flags, [](char flag) { return flag != '-'; });
    if (conversion.letter != 's') conversion.precision = -1;
    return print(conversion, "s", std::string(text).c_str());
}

std::string printInteger(const Conversion& conversion, const FormatArgument& argument) {
    constexpr double kFitsInt64 = 9e18;
    // Converting a double that int64_t cannot hold is undefined, so such a value, or NaN, prints
    // as the 0 in `integer`. Otherwise the fraction is dropped: 3.9 becomes 3.
    int64_t value = argument.integer;
    if (argument.kind == Kind::Real && std::abs(argument.real) < kFitsInt64)
        value = static_cast<int64_t>(argument.real);
    if (conversion.letter == 'c') return printText(conversion, std::string(1, static_cast<char>(value)));

    // As with printf, the conversion decides the sign of a 32-bit number: "%u" of -1 is 4294967295.
    const bool narrow = argument.kind != Kind::Real && !argument.wide && !conversion.longLong;
    if (isOneOf(conversion.letter, "di"))
        return print<long long>(conversion, "lld", narrow ? static_cast<int32_t>(value) : value);
    return print<unsigned long long>(conversion, std::string("ll") + conversion.letter,
                                     narrow ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value));
}

std::string printArgument(Conversion conversion, const FormatArgument& argument) {
    if (argument.kind == Kind::Text) return printText(conversion, argument.text);
    // A number under "%s" gets the conversion natural to its kind, so 2.5 prints as "2.5".
    if (conversion.letter == 's')
        conversion.letter = argument.kind == Kind::Real ? 'g' : argument.kind == Kind::Signed ? 'd' : 'u';
    if (isOneOf(conversion.letter, kIntegerLetters)) return printInteger(conversion, argument);
    const double value = argument.kind == Kind::Real ? argument.real : static_cast<double>(argument.integer);
    return print(conversion, std::string(1, conversion.letter), value);
}

/// Walks a format and its arguments together.
class Formatter {
public:
    // Keeps only a view and pointers, so the format and the argument list must outlive the
    // Formatter; `formatArguments` runs it at once.
    Formatter(std::string_view format, std::initializer_list<FormatArgument> arguments)
        : m_rest(format), m_next(arguments.begin()), m_end(arguments.end()) {}

    std::string run() {
        std::string result;
        while (!m_rest.empty() && result.size() < kMaxLength) {
            // Without a further "%", `find` gives npos and `take` returns the whole rest.
            result += take(m_rest.find('%'));
            if (!m_rest.empty()) result += takeConversion();
        }
        // One argument or conversion can overshoot the limit that the loop tests.
        if (result.size() > kMaxLength) result.resize(kMaxLength);
        return result;
    }

private:
    std::string_view take(size_t count) {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeAll(std::string_view letters) { return take(m_rest.find_first_not_of(letters)); }

    int takeCount() {
        // A negative "*" aligns left as a width and means none as a precision. With no argument
        // left, the "*" is later read as an unknown conversion letter and stays in the text.
        if (m_rest.starts_with('*') && m_next != m_end) {
            take(1);
            return static_cast<int>(std::clamp<int64_t>((m_next++)->integer, -kMaxLength, kMaxLength));
        }
        int count = 0;
        // Capping after each digit keeps the product from overflowing: "99999" ends as 16383.
        for (const char digit : takeAll("0123456789")) count = std::min(count * 10 + (digit - '0'), kMaxLength);
        return count;
    }

    std::string takeConversion() {
        const std::string_view start = m_rest;
        take(1);
        Conversion conversion;
        conversion.flags = takeAll("-+ #0");
        conversion.width = takeCount();
        if (m_rest.starts_with('.')) {
            take(1);
            conversion.precision = takeCount();
        }
        // Other length modifiers are skipped without effect, because the argument knows its own
        // width.
        conversion.longLong = takeAll("hlLjzt") == "ll";
        if (!m_rest.empty()) conversion.letter = take(1).front();

        if (conversion.letter == '%') return "%";
        const bool known = conversion.letter == 's' || isOneOf(conversion.letter, kIntegerLetters) ||
                           isOneOf(conversion.letter, kRealLetters);
        // Returns the conversion as it was written. An unknown one leaves its argument to the
        // next: "%q %d" with 7 gives "%q 7".
        if (!known || m_next == m_end) return std::string(start.substr(0, start.size() - m_rest.size()));
        return printArgument(conversion, *m_next++);
    }

    std::string_view m_rest;
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(format, arguments).run();
}

}  // namespace nsCommon
