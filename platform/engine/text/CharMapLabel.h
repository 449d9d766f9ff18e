#pragma once

#include <string>

#include "engine/text/GlyphLabel.h"

namespace engine {

/// Text from a picture of equal cells that hold consecutive characters, anchored at its bottom left.
/// A character outside the picture leaves a gap.
class CharMapLabel : public GlyphLabel {
public:
    /// Without a picture yet.
    static CharMapLabel* create();
    /// Null when the picture does not load or the cells have no size.
    static CharMapLabel* create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                                char32_t firstCharacter);

    /// May be called again; a failure changes nothing.
    bool initWithMap(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                     char32_t firstCharacter);

private:
    Size layOut(const std::u32string& text) override;

    int m_cellWidth = 0;
    int m_cellHeight = 0;
    char32_t m_firstCharacter = 0;
};

}  // namespace engine
