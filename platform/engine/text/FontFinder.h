#pragma once

#include <optional>
#include <string>

namespace engine {

/// One typeface on disk.
struct FontFile {
    std::string path;
    int index = 0;

    bool operator==(const FontFile&) const = default;
};

/// The font file of that name in the search paths, or the installed family closest to that name.
/// A missing file is reported, and the default family stands in. Nothing when the system has no fonts.
std::optional<FontFile> findFont(const std::string& name);

/// The installed font that best matches the default family and has the character.
std::optional<FontFile> findFontWith(char32_t character);

}  // namespace engine
