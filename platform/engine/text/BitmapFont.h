#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {

/// The description of a one-page bitmap font, from a ".fnt" file in text form.
struct BitmapFont {
    struct Glyph {
        Rect pixels;
        /// From the pen at the top of the line to the glyph's top left, y downwards.
        Point offset;
        int advance = 0;
    };

    /// Shared with whoever uses the same file. Null, and reported, when it is missing or names no picture.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    std::string imageFile;
    int lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
};

}  // namespace engine
