#pragma once

// Small helpers over cairo, which paints what the host shows over the game: web pages and its own questions.

#include <cairo.h>

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace desktop {

using Surface = std::shared_ptr<cairo_surface_t>;
using Pattern = std::shared_ptr<cairo_pattern_t>;

/// A box in cairo's terms: y grows downwards.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

/// Clockwise from the top left.
using CornerRadii = std::array<double, 4>;

/// Undoes, when it goes, every change to the clip, the transform and the source.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : m_cairo(cairo) { cairo_save(cairo); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(m_cairo); }

private:
    cairo_t* m_cairo;
};

Surface makeSurface(int width, int height);
Surface toSurface(const engine::Image& image);
engine::Image toImage(const Surface& surface);

/// A transparent picture, and what paints on it in points.
struct Painting {
    Surface surface;
    std::shared_ptr<cairo_t> cairo;

    Painting(engine::Size points, float pixelsPerPoint);
    engine::Image image() const { return toImage(surface); }
};

void setColor(cairo_t* cairo, const engine::Color4& color);
/// Adds a box with rounded corners to the path.
void addBox(cairo_t* cairo, const Box& box, const CornerRadii& radii);
void addBox(cairo_t* cairo, const Box& box, double radius = 0);
/// Fills a box with rounded corners, shaded from one colour at its top to another at its bottom.
void fillShaded(cairo_t* cairo, const Box& box, double radius, engine::Color4 top, engine::Color4 bottom);

/// The colours of what the host paints over the game.
namespace hostColors {
constexpr engine::Color4 kDimming{0, 0, 0, 170};
constexpr engine::Color4 kLightGold{255, 231, 168, 255};
constexpr engine::Color4 kDarkGold{176, 122, 34, 255};
constexpr engine::Color4 kLightPanel{58, 51, 92, 255};
constexpr engine::Color4 kDarkPanel{27, 23, 48, 255};
constexpr engine::Color4 kLightRed{226, 84, 72, 255};
constexpr engine::Color4 kDarkRed{140, 26, 34, 255};
}  // namespace hostColors

}  // namespace desktop
