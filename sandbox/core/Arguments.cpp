/*
 * Turns a command's positional parameters into typed values and refuses those that do not fit. The
 * overloads of take go through text, which checks the type that was sent and moves on to the next
 * parameter, and then parse what they get where needed. Parameters are therefore read strictly in
 * order, and finish belongs after the last one.
 */
#include "sandbox/core/Arguments.h"

#include "sandbox/core/Game.h"

#include <algorithm>
#include <charconv>

namespace sandbox {
namespace {

// The whole text must be one number. In "12a" parsing stops before the end, while an empty text or
// a number too large for an int sets an error.
std::optional<int> toNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

void Arguments::finish() const {
    require(m_taken == m_params.size(), "Wrong parameters: expected only " + std::to_string(m_taken) + ".",
            kWrongParameters);
}

int Arguments::take(std::type_identity<int>) {
    const auto number = toNumber(text(Param::Type::Integer, "an integer"));
    if (!number) reject("an integer");
    return *number;
}

std::string Arguments::take(std::type_identity<std::string>) {
    return text(Param::Type::String, "a string");
}

Player& Arguments::take(std::type_identity<Player>) {
    return m_game.player(next<int>());
}

Json Arguments::take(std::type_identity<Json>) {
    // Only peeks at the type, since text will count the parameter as taken.
    const bool isMap = m_taken < m_params.size() && m_params[m_taken].type == Param::Type::Map;
    // Without exceptions, malformed JSON becomes a discarded value, which is not structured. A
    // bare number or string is refused by the same test.
    Json json = Json::parse(text(isMap ? Param::Type::Map : Param::Type::String, "JSON"), nullptr, false);
    if (!json.is_structured()) reject("JSON");
    return json;
}

std::vector<int> Arguments::take(std::type_identity<std::vector<int>>) {
    return list(Param::Type::IntegerList, &Json::is_number_integer, "a list of integers");
}

std::vector<std::string> Arguments::take(std::type_identity<std::vector<std::string>>) {
    return list(Param::Type::StringList, &Json::is_string, "a list of strings");
}

const std::string& Arguments::text(Param::Type type, const char* wanted) {
    // Counted before the check, so reject can name the offending parameter, counting from 1.
    const std::size_t index = m_taken++;
    if (index >= m_params.size() || m_params[index].type != type) reject(wanted);
    return m_params[index].text;
}

Json Arguments::list(Param::Type type, bool (Json::*isElement)() const noexcept, const char* wanted) {
    Json json = Json::parse(text(type, wanted), nullptr, false);
    // An empty list passes.
    if (!json.is_array() || !std::all_of(json.begin(), json.end(), std::mem_fn(isElement))) reject(wanted);
    return json;
}

void Arguments::reject(const char* wanted) const {
    refuse("Wrong parameters: number " + std::to_string(m_taken) + " must be " + wanted + ".", kWrongParameters);
}

std::vector<int> numbersIn(const std::string& text, const char* separators) {
    std::vector<int> numbers;
    for (std::size_t start = 0; start < text.size();) {
        // "10_2;13_1" gives 10, 2, 13 and 1. One separator at the end is accepted, but one at the
        // start or two in a row leave an empty piece, which is refused.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const auto number = toNumber(std::string_view(text).substr(start, end - start));
        require(number.has_value(), "Wrong parameters: expected a list of numbers.", kWrongParameters);
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers;
}

}  // namespace sandbox
