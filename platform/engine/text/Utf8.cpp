/*
 * Turns UTF-8 bytes into code points, one sequence per pass of a loop. The reader judges the front
 * of the remaining text, and the loop drops what was read, or a single byte when nothing valid was
 * found, so each pass moves on and the loop ends.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// Reads the sequence at the front of `text`, and returns its length; 0 when it is not valid.
size_t readSequence(std::string_view text, char32_t& character) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    character = lead & (0x7F >> length);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > text.size()) return 0;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        character = character << 6 | (next & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Overlong forms fail here: the bytes C0 80 yield 0, below the 0x80 that two bytes must reach.
    return character < kSmallestOfLength[length] || character > kLastCharacter || surrogate ? 0 : length;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so this is room enough.
    characters.reserve(text.size());
    while (!text.empty()) {
        char32_t character = 0;
        const size_t length = readSequence(text, character);
        characters.push_back(length ? character : kReplacement);
        text.remove_prefix(length ? length : 1);
    }
    return characters;
}

}  // namespace engine
