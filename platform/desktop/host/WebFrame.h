#pragma once

#include <string>

#include "desktop/host/Canvas.h"
#include "engine/core/Geometry.h"

namespace desktop {

/// The gold-rimmed panel around a web page: its title bar, close button and scroll bar, over the dimmed game.
class WebFrame {
public:
    explicit WebFrame(engine::Size window);

    const Box& page() const { return m_page; }
    const Box& closeButton() const { return m_closeButton; }

    void paintPanel(cairo_t* cairo, const std::string& title) const;
    void paintCloseButton(cairo_t* cairo) const;
    /// Paints nothing when the whole page fits.
    void paintScrollBar(cairo_t* cairo, double top, double pageHeight) const;
    /// Clips to the page's area, and moves the origin to its corner.
    void enterPage(cairo_t* cairo) const;

private:
    Box m_panel;
    Box m_titleBar;
    Box m_page;
    Box m_closeButton;
};

}  // namespace desktop
