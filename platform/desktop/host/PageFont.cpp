/*
 * Sets up a Pango layout for one font style, then measures and paints single lines of text with
 * it. All calls share that one layout, and setText() replaces its text even from const methods, so
 * each call sets its own text before reading anything from it.
 */
#include "desktop/host/PageFont.h"

namespace desktop {
namespace {

constexpr int kLargestSize = 512;

/// Text is measured once and painted at any scale, so its metrics must not be fitted to pixels.
std::shared_ptr<PangoLayout> makeScalableLayout() {
    const std::shared_ptr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                                g_object_unref);
    const std::shared_ptr<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Keeps fractional glyph positions, so that spacing grows evenly with the painting scale.
    pango_context_set_round_glyph_positions(context.get(), false);
    return {pango_layout_new(context.get()), g_object_unref};
}

}  // namespace

PageFont::PageFont(const Style& style) : m_style(style), m_layout(makeScalableLayout()) {
    // CSS allows quotes around family names, but Pango would take them as part of the name.
    std::erase_if(m_style.families, [](char c) { return c == '"' || c == '\''; });
    const std::shared_ptr<PangoFontDescription> face(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(face.get(), m_style.families.c_str());
    // Pango counts in 1024ths of a unit, so size 44 is passed as 45056.
    pango_font_description_set_absolute_size(face.get(), std::clamp(style.size, 1, kLargestSize) * PANGO_SCALE);
    pango_font_description_set_weight(face.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_style(face.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(m_layout.get(), face.get());

    // Any text would do: the line's height and baseline come from the font, not from the letter's
    // shape.
    setText("x");
    m_ascent = PANGO_PIXELS(pango_layout_get_baseline(m_layout.get()));
    pango_layout_get_pixel_size(m_layout.get(), nullptr, &m_height);
}

int PageFont::widthOf(const std::string& text) const {
    setText(text);
    int width = 0;
    pango_layout_get_size(m_layout.get(), &width, nullptr);
    // Rounds to the nearest whole unit: 10752 / 1024 is 10.5 and gives 11.
    return PANGO_PIXELS(width);
}

void PageFont::paint(cairo_t* cairo, const std::string& text, double x, double y) const {
    // Also loads the text into the layout, so it must come before the line is fetched below.
    const int width = widthOf(text);
    const double baseline = y + m_ascent;
    cairo_move_to(cairo, x, baseline);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(m_layout.get(), 0));

    const double thickness = std::max(1.0, m_style.size / 16.0);
    // Drops any path the caller left, which the fill would paint as well.
    cairo_new_path(cairo);
    if (m_style.underlined) cairo_rectangle(cairo, x, baseline + 2 * thickness, width, thickness);
    if (m_style.struckOut) cairo_rectangle(cairo, x, baseline - m_ascent / 3.0, width, thickness);
    cairo_fill(cairo);
}

void PageFont::setText(const std::string& text) const {
    // Pango needs valid UTF-8, so broken bytes become replacement characters. The text ends at its
    // first null byte.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    pango_layout_set_text(m_layout.get(), valid.get(), -1);
}

}  // namespace desktop
