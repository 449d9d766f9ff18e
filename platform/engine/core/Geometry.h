/*
 * Provides the value types for layout and hit testing: a point, a size, and a rectangle built from
 * the two. They store floats and compare them exactly, with no tolerance. The rectangle derives
 * its far edges from origin and size on each call, so there is nothing to keep in step when either
 * changes.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A position or an offset in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Casts each coordinate, so that integers and doubles can be mixed in braces, where narrowing
    // would otherwise be an error.
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Point other) const { return (*this - other).length(); }
};

/// An extent in points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    // One side of zero or less is enough: 10 by 0 is empty.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// An upright rectangle; its edges belong to it.
struct Rect {
    // The corner with the smallest x and y, which is the lower left as y grows upwards; this holds
    // while the size is not negative.
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Touching counts: rectangles spanning x from 0 to 10 and from 10 to 20 intersect if their
    // heights meet, though their intersection has no width.
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Has no width or height when the two lie apart.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(minX(), other.minX());
        const float bottom = std::max(minY(), other.minY());
        // The clamp keeps a gap from becoming a negative extent: for spans 0 to 10 and 15 to 25,
        // 10 - 15 = -5 becomes 0.
        return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
                std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
    }
};

}  // namespace engine
