/*
 * Maps boxes through 2D transforms, and chains and inverts the transforms themselves.
 */
#include "engine/render/Affine.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    // Turning can make any corner the outermost. A quarter turn (a=0, b=1, c=-1, d=0) takes a 2 x
    // 1 box at the origin to x from -1 to 0 and y from 0 to 2.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::operator*(const Affine& inner) const {
    const Point shift = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Affine Affine::inverse() const {
    // glm takes columns, so (a, b) comes first. Scale 2 with shift 6 inverts to scale 0.5 with
    // shift -3.
    const glm::mat2 linear = glm::inverse(glm::mat2(a, b, c, d));
    const glm::vec2 shift = linear * glm::vec2(-tx, -ty);
    return {linear[0].x, linear[0].y, linear[1].x, linear[1].y, shift.x, shift.y};
}

}  // namespace engine
