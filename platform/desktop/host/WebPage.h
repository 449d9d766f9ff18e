#pragma once

#include <optional>
#include <string>

#include "desktop/host/PagePainter.h"

namespace desktop {

/// One HTML file, laid out for a view of a given size. Positions count from the top left of the page.
class WebPage {
public:
    /// A file that cannot be read gives a page that says so, and so does one that is too large or nests too deep to
    /// be laid out, or whose layout takes too long or ends the process apart that tries it first; a downloaded one of
    /// those is deleted. Pictures and sheets come only from below `folder`.
    WebPage(const std::string& path, const std::string& folder, int width, int height);

    const std::string& path() const { return m_path; }
    const std::string& title() const { return m_painter.title(); }
    int height() const { return m_document->height(); }

    /// Paints the part from `top` downwards that fills the view.
    void paint(cairo_t* cairo, int top) const;
    /// Does nothing when no element has the id, nor when the text would nest too deep or take too long to lay out.
    void setInnerHtml(const std::string& id, const std::string& html);

    /// The text of the element with this id or, for an empty id, of the whole page.
    std::string text(const std::string& id) const;
    /// The box of the element with this id or anchor name.
    std::optional<Box> anchorBox(const std::string& name) const;
    /// The box of the first link with this target.
    std::optional<Box> linkBox(const std::string& target) const;
    /// The target of the link at a point of the view, when that is scrolled to `top`.
    std::optional<std::string> linkAt(int x, int y, int top) const;

private:
    litehtml::element::ptr find(const char* attribute, const std::string& value) const;

    std::string m_path;
    litehtml::position m_view;
    PagePainter m_painter;
    litehtml::context m_context;
    litehtml::document::ptr m_document;
};

}  // namespace desktop
