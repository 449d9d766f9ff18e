#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/text/TextHolder.h"

namespace engine {

/// How a text is set.
struct TextStyle {
    /// A family name ("Arial") or a font file. What the font lacks comes from the system's other fonts.
    std::string font = "Arial";
    float fontSize = 12;
    /// The box to wrap and align in. A side of 0 is as long as the text needs.
    Size dimensions;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// The size of the text's picture, without making it. Widths are sums of whole advances, so the pieces of a line add
/// up to the line; a final "\n" adds nothing; an empty text without dimensions measures 0 × 0.
Size measureText(std::string_view text, const TextStyle& style);

/// The text in white on a transparent picture of the measured size.
Image renderText(std::string_view text, const TextStyle& style);

/// As above, with the alignment as a code: 0x10 top, 0x20 bottom or 0x30 centre, plus 1 left, 2 right or 3 centre.
/// Nothing when the picture would be empty.
std::optional<Image> renderText(std::string_view text, int width, int height, int alignmentCode,
                                const std::string& font, int fontSize);

/// The code for an alignment, or 0 when either is out of range.
int textAlignmentCode(HorizontalAlign horizontal, VerticalAlign vertical);

}  // namespace engine
