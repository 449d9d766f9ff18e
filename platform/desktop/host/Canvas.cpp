/*
 * Moves pictures between the engine's RGBA bytes and cairo's pixel words, and draws rounded,
 * shaded boxes. A Painting is drawn on in points through its cairo context, then read back as an
 * engine image by toImage(). The box helpers build on each other: fillShaded() adds a path with
 * addBox() and fills it.
 */
#include "desktop/host/Canvas.h"

#include <numbers>

namespace desktop {
namespace {

/// Cairo keeps a pixel as one native word; like the engine's, its colours are premultiplied.
uint32_t* rowOf(const Surface& surface, int y) {
    // Rows lie a stride apart, which cairo chooses and which may exceed four bytes a pixel.
    const auto offset = static_cast<size_t>(y) * cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()) + offset);
}

}  // namespace

Surface makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface toSurface(const engine::Image& image) {
    Surface surface = makeSurface(image.width(), image.height());
    // Cairo reports a failed creation through the status of the surface it returns, not through
    // null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < image.width(); ++x) {
            const uint8_t* rgba = image.at(x, y);
            // Alpha is widened before its shift, since 255 << 24 does not fit an int. Bytes 16,
            // 32, 48, 255 become 0xFF102030.
            row[x] = uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
        }
    }
    // Cairo must be told of pixels written behind its back, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

engine::Image toImage(const Surface& surface) {
    cairo_surface_flush(surface.get());
    engine::Image image(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    uint8_t* out = image.data();
    for (int y = 0; y < image.height(); ++y) {
        for (const uint32_t argb : std::span(rowOf(surface, y), image.width())) {
            // Takes red, green, blue, then alpha: 0xFF102030 gives 16, 32, 48, 255.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<uint8_t>(argb >> shift);
        }
    }
    return image;
}

Painting::Painting(engine::Size points, float pixelsPerPoint)
    : surface(makeSurface(std::lround(points.width * pixelsPerPoint), std::lround(points.height * pixelsPerPoint))),
      cairo(cairo_create(surface.get()), cairo_destroy) {
    cairo_scale(cairo.get(), pixelsPerPoint, pixelsPerPoint);
}

void setColor(cairo_t* cairo, const engine::Color4& color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void addBox(cairo_t* cairo, const Box& box, const CornerRadii& radii) {
    constexpr double kQuarter = std::numbers::pi / 2;
    if (box.width <= 0 || box.height <= 0) return;
    cairo_new_sub_path(cairo);
    for (int corner = 0; corner < 4; ++corner) {
        // Half the shorter side is the most a radius can be before neighbouring arcs overlap.
        const double radius = std::clamp(radii[corner], 0.0, std::min(box.width, box.height) / 2);
        const double x = corner == 1 || corner == 2 ? box.x + box.width - radius : box.x + radius;
        const double y = corner >= 2 ? box.y + box.height - radius : box.y + radius;
        // With y downwards, growing angles run clockwise: corner 0 turns from 180 to 270 degrees.
        // Cairo joins the arcs with straight edges.
        cairo_arc(cairo, x, y, radius, (corner + 2) * kQuarter, (corner + 3) * kQuarter);
    }
    cairo_close_path(cairo);
}

void addBox(cairo_t* cairo, const Box& box, double radius) {
    addBox(cairo, box, {radius, radius, radius, radius});
}

void fillShaded(cairo_t* cairo, const Box& box, double radius, engine::Color4 top, engine::Color4 bottom) {
    const Pattern shading(cairo_pattern_create_linear(0, box.y, 0, box.y + box.height), cairo_pattern_destroy);
    cairo_pattern_add_color_stop_rgb(shading.get(), 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shading.get(), 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    // The gradient stays the source afterwards, so callers set their colour again before painting
    // text.
    cairo_set_source(cairo, shading.get());
    addBox(cairo, box, radius);
    cairo_fill(cairo);
}

}  // namespace desktop
