/*
 * Wraps TextLayout in plain functions that measure or render a text in one call, and translates
 * between the alignment enums and a packed integer code. Both directions share one table, indexed
 * by enum value, so they stay in step.
 */
#include "engine/text/TextImage.h"

#include <algorithm>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr int kAlignmentBits = 4;
/// Each half of an alignment code is 1 for the start, 2 for the end and 3 for the centre.
constexpr int kCodeOfAlignment[] = {1, 3, 2};

template <class Align>
Align alignmentOf(int code) {
    const auto found = std::find(std::begin(kCodeOfAlignment), std::end(kCodeOfAlignment), code);
    // The position in the table is the enum value: code 2 is found at index 2, Right or Bottom. An
    // unknown code falls back to 0, Left or Top.
    return static_cast<Align>(found == std::end(kCodeOfAlignment) ? 0 : found - std::begin(kCodeOfAlignment));
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).size();
}

Image renderText(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).render();
}

std::optional<Image> renderText(std::string_view text, int width, int height, int alignmentCode,
                                const std::string& font, int fontSize) {
    // The low four bits align across and the rest down: 0x32 gives Right and Center.
    const TextStyle style{font,
                          static_cast<float>(fontSize),
                          {width, height},
                          alignmentOf<HorizontalAlign>(alignmentCode & ((1 << kAlignmentBits) - 1)),
                          alignmentOf<VerticalAlign>(alignmentCode >> kAlignmentBits)};
    Image image = renderText(text, style);
    if (image.empty()) return std::nullopt;
    return image;
}

int textAlignmentCode(HorizontalAlign horizontal, VerticalAlign vertical) {
    const auto across = static_cast<size_t>(horizontal);
    const auto down = static_cast<size_t>(vertical);
    // A negative value becomes huge as size_t, so this one test catches both ends.
    if (std::max(across, down) >= std::size(kCodeOfAlignment)) return 0;
    return kCodeOfAlignment[down] << kAlignmentBits | kCodeOfAlignment[across];
}

}  // namespace engine
