#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A corner of a quad. `u` and `v` run from 0 to 1 over the texture, `v` from the top; the colour is premultiplied.
struct Vertex {
    float x = 0, y = 0, z = 0;
    Color4 color{255, 255, 255, 255};
    float u = 0, v = 0;
};

/// The one shape that the renderer draws.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    void setRect(const Rect& rect);
    /// Shows `pixels`, counted from the top left, of a texture of that size. A rotated picture lies turned a quarter
    /// clockwise in its sheet, and `pixels` has its upright size.
    void setTextureRect(const Rect& pixels, const Size& textureSize, bool rotated = false);
    void flipTextureX();
    void flipTextureY();
    /// Takes a plain colour, and premultiplies it.
    void setColor(const Color4& color);
    void setDepth(float z);
};

Color4 premultiplied(const Color4& color);

}  // namespace engine
