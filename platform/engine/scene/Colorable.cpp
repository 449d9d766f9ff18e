/*
 * Multiplies colours as fractions of 255.
 */
#include "engine/scene/Colorable.h"

namespace engine {

Color4 modulate(const Color4& a, const Color4& b) {
    // Adding 127 rounds to nearest, so 255 leaves the other value unchanged.
    const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

}  // namespace engine
