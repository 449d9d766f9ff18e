#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace desktop {

/// One face at one size, which measures and paints UTF-8 text. What it lacks comes from a fallback font.
class PageFont {
public:
    struct Style {
        /// Names separated by commas, as in CSS.
        std::string families;
        int size = 0;
        int weight = PANGO_WEIGHT_NORMAL;
        bool italic = false;
        bool underlined = false;
        bool struckOut = false;
    };

    explicit PageFont(const Style& style);

    int ascent() const { return m_ascent; }
    int height() const { return m_height; }
    int widthOf(const std::string& text) const;
    /// Paints in the current colour; (x, y) is the top left of the line.
    void paint(cairo_t* cairo, const std::string& text, double x, double y) const;

private:
    void setText(const std::string& text) const;

    Style m_style;
    std::shared_ptr<PangoLayout> m_layout;
    int m_ascent = 0;
    int m_height = 0;
};

}  // namespace desktop
