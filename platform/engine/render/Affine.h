#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and then this one.
    Affine operator*(const Affine& inner) const;
    /// A collapsed transform (scale 0) has no inverse: the result then yields NaN, which lies in no rectangle.
    Affine inverse() const;
    bool isUpright() const { return b == 0 && c == 0; }
};

}  // namespace engine
