#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace nsCommon {

/// Base64 in the standard alphabet. Outputs are assigned, not appended to.
class Base64 {
public:
    /// With `lineBreaks`, lines are 76 characters long.
    static void encode(std::string_view bytes, std::string& out, bool lineBreaks = false);
    static void encode(const void* bytes, size_t length, std::string& out, bool lineBreaks);
    static void encode(std::FILE* file, std::string& out, bool lineBreaks);

    /// Does not validate: line breaks between groups are skipped, and any other stray character counts as "A".
    static void decode(std::string_view text, std::string& out);
    static void decode(std::string_view text, std::vector<uint8_t>& out);
    /// The decoded size of a text without line breaks; 0 unless it is made of whole groups.
    static size_t decode_length(std::string_view text);
};

/// Decodes text as found in documents: stray characters are skipped, and the first "=" ends it. The result is the
/// number of bytes; a text that ends in a single dangling character gives none.
size_t base64Decode(std::string_view text, std::vector<uint8_t>& out);
/// Its core: 0, or 1 for the dangling character.
int _base64Decode(std::string_view text, std::vector<uint8_t>& out);

}  // namespace nsCommon
