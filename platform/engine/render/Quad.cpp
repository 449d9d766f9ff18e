/*
 * Fills in a quad's four corners in place. Each setter writes one attribute and leaves the rest,
 * so the calls may come in any order, except that the flips swap whatever texture corners are
 * there and so must follow `setTextureRect`.
 */
#include "engine/render/Quad.h"

#include <utility>

namespace engine {
namespace {

void swapTexture(Vertex& a, Vertex& b) {
    std::swap(a.u, b.u);
    std::swap(a.v, b.v);
}

}  // namespace

// Adding 127 before the division rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
// Alpha 255 gives every channel back unchanged.
Color4 premultiplied(const Color4& color) {
    const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

void Quad::setRect(const Rect& rect) {
    bottomLeft.x = topLeft.x = rect.minX();
    bottomRight.x = topRight.x = rect.maxX();
    bottomLeft.y = bottomRight.y = rect.minY();
    topLeft.y = topRight.y = rect.maxY();
}

void Quad::setTextureRect(const Rect& pixels, const Size& textureSize, bool rotated) {
    if (textureSize.isEmpty()) return;
    // A rotated picture of 100 x 50 takes 50 x 100 in its sheet. At the origin of a 200 x 200
    // sheet, `u` then runs to 0.25 and `v` to 0.5, and the picture's top left corner is found at
    // (0.25, 0), the top right of the stored block.
    const Size stored = rotated ? Size{pixels.size.height, pixels.size.width} : pixels.size;
    const float left = pixels.minX() / textureSize.width;
    const float right = (pixels.minX() + stored.width) / textureSize.width;
    const float top = pixels.minY() / textureSize.height;
    const float bottom = (pixels.minY() + stored.height) / textureSize.height;
    if (rotated) {
        bottomLeft.u = bottomRight.u = left;
        topLeft.u = topRight.u = right;
        bottomLeft.v = topLeft.v = top;
        bottomRight.v = topRight.v = bottom;
    } else {
        bottomLeft.u = topLeft.u = left;
        bottomRight.u = topRight.u = right;
        topLeft.v = topRight.v = top;
        bottomLeft.v = bottomRight.v = bottom;
    }
}

void Quad::flipTextureX() {
    swapTexture(bottomLeft, bottomRight);
    swapTexture(topLeft, topRight);
}

void Quad::flipTextureY() {
    swapTexture(bottomLeft, topLeft);
    swapTexture(bottomRight, topRight);
}

void Quad::setColor(const Color4& color) {
    bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = premultiplied(color);
}

void Quad::setDepth(float z) {
    bottomLeft.z = bottomRight.z = topLeft.z = topRight.z = z;
}

}  // namespace engine
