#include "desktop/host/WebFrame.h"

#include "desktop/host/PageFont.h"

namespace desktop {
namespace {

constexpr double kWidest = 640;
constexpr double kMargin = 18;
constexpr double kRim = 6;
constexpr double kRadius = 22;
constexpr double kTitleHeight = 76;
constexpr double kTitleRule = 2;
constexpr double kButtonSize = 56;
constexpr double kScrollBarWidth = 5;

constexpr engine::Color4 kScrollBar{255, 231, 168, 150};

}  // namespace

using namespace hostColors;

WebFrame::WebFrame(engine::Size window) {
    const double width = std::min<double>(window.width, kWidest);
    m_panel = Box{std::round((window.width - width) / 2), 0, width, std::round(window.height)}.inset(kMargin);
    const Box inside = m_panel.inset(kRim);
    m_titleBar = {inside.x, inside.y, inside.width, kTitleHeight};
    m_page = {inside.x, inside.y + kTitleHeight, inside.width, inside.height - kTitleHeight};
    const double gap = (kTitleHeight - kButtonSize) / 2;
    m_closeButton = {inside.x + inside.width - gap - kButtonSize, inside.y + gap, kButtonSize, kButtonSize};
}

void WebFrame::paintPanel(cairo_t* cairo, const std::string& title) const {
    setColor(cairo, kDimming);
    cairo_paint(cairo);
    fillShaded(cairo, m_panel, kRadius, kLightGold, kDarkGold);
    fillShaded(cairo, m_panel.inset(kRim), kRadius - kRim, kLightPanel, kDarkPanel);
    fillShaded(cairo, {m_page.x, m_page.y - kTitleRule, m_page.width, kTitleRule}, 0, kLightGold, kDarkGold);

    const SavedState saved(cairo);
    const Box room{m_titleBar.x + kTitleHeight, m_titleBar.y, m_titleBar.width - 2 * kTitleHeight, kTitleHeight};
    addBox(cairo, room);
    cairo_clip(cairo);
    const PageFont font({.families = "Liberation Serif,serif", .size = 36, .weight = PANGO_WEIGHT_BOLD});
    setColor(cairo, kLightGold);
    font.paint(cairo, title, room.x + std::max(0.0, (room.width - font.widthOf(title)) / 2),
               room.y + (room.height - font.height()) / 2);
}

void WebFrame::paintCloseButton(cairo_t* cairo) const {
    constexpr double kButtonRim = 3;
    constexpr double kStroke = 5;
    fillShaded(cairo, m_closeButton, kButtonSize, kLightGold, kDarkGold);
    fillShaded(cairo, m_closeButton.inset(kButtonRim), kButtonSize, kLightRed, kDarkRed);

    const Box cross = m_closeButton.inset(kButtonSize / 3);
    cairo_move_to(cairo, cross.x, cross.y);
    cairo_rel_line_to(cairo, cross.width, cross.height);
    cairo_move_to(cairo, cross.x, cross.y + cross.height);
    cairo_rel_line_to(cairo, cross.width, -cross.height);
    cairo_set_line_width(cairo, kStroke);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_stroke(cairo);
}

void WebFrame::paintScrollBar(cairo_t* cairo, double top, double pageHeight) const {
    if (pageHeight <= m_page.height) return;
    const Box track = m_page.inset(kScrollBarWidth);
    const double scale = track.height / pageHeight;
    addBox(cairo,
           {track.x + track.width - kScrollBarWidth, track.y + top * scale, kScrollBarWidth, m_page.height * scale},
           kScrollBarWidth);
    setColor(cairo, kScrollBar);
    cairo_fill(cairo);
}

void WebFrame::enterPage(cairo_t* cairo) const {
    addBox(cairo, m_page, {0, 0, kRadius - kRim, kRadius - kRim});
    cairo_clip(cairo);
    cairo_translate(cairo, m_page.x, m_page.y);
}

}  // namespace desktop
