#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextImage.h"

namespace engine {

class Font;

/// A text broken into lines. It is measured in points, and can be drawn at any number of pixels to the point.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    Size size() const;
    /// The text in white, on a picture of its size times `pixelScale`, rounded up.
    Image render(float pixelScale = 1) const;

private:
    struct Line {
        std::u32string_view text;
        int width = 0;
    };

    int textHeight() const;
    void addParagraph(std::u32string_view rest);
    size_t fittingLength(std::u32string_view text) const;

    TextStyle m_style;
    Font& m_font;
    std::u32string m_characters;
    std::vector<Line> m_lines;
};

/// The pixels to the point at which a picture of text of this size is sharp in the window as it is now. Never below 1.
float textPixelScale(const Size& size);

}  // namespace engine
