#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace nsCommon {

/// One argument of StringFormat, which remembers its own type.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Real, Text };

    template <typename Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer value)
        : kind(std::is_unsigned_v<Integer> ? Kind::Unsigned : Kind::Signed),
          wide(sizeof value > sizeof(int32_t)),
          integer(static_cast<int64_t>(value)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(const char* value) : text(value ? value : "") {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(std::string_view value) : text(value) {}

    Kind kind = Kind::Text;
    bool wide = false;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf into a string of at most 16383 bytes. Formats also come from data files, so no format is unsafe: an
/// argument of another type than its conversion is converted or shown as what it is, and a conversion that is unknown
/// or has no argument stays in the text.
template <typename... Arguments>
std::string StringFormat(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}

}  // namespace nsCommon
