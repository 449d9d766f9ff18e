#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "desktop/host/PagePainter.h"

namespace engine {
class OpeningNote;
}  // namespace engine

namespace desktop {

class TrialApart;

/// A page on its way to the view: read and measured at once, then parsed and, when it comes from outside, laid out
/// in processes of their own, looked at each frame so that the game goes on meanwhile. What the trials answer decides
/// the text that the page lays out: its own, or why it is not shown.
class PageOpening {
public:
    PageOpening(const std::string& path, const std::string& folder, int width, int height);
    PageOpening(PageOpening&&) noexcept;
    ~PageOpening();

    const std::string& path() const { return m_path; }
    /// Whether every trial has answered, waiting for them until `until` at the latest.
    bool ready(std::chrono::steady_clock::time_point until = {});

private:
    friend class WebPage;
    /// Goes on to the next trial as each answers, until `until`; with nothing given, until all have.
    bool advance(std::optional<std::chrono::steady_clock::time_point> until);
    void startLayout();
    void refuse(const char* page);

    std::string m_path;
    std::string m_folder;
    int m_width;
    int m_height;
    std::unique_ptr<engine::OpeningNote> m_note;  ///< held until the page is laid out here
    std::string m_text;
    bool m_layoutTried = false;
    std::unique_ptr<TrialApart> m_trial;  ///< what is still at work, if anything
};

/// One HTML file, laid out for a view of a given size. Positions count from the top left of the page.
class WebPage {
public:
    /// A file that cannot be read gives a page that says so, and so does one that is too large or nests too deep to
    /// be laid out, or whose layout takes too long or ends the process apart that tries it first; a downloaded one of
    /// those is deleted. One that cannot be tried apart at all, for want of a pipe or a process here, says so and is
    /// kept. Pictures and sheets come only from below `folder`.
    WebPage(const std::string& path, const std::string& folder, int width, int height);
    /// Lays out what an opening decided, waiting for its trials first when they are still at work.
    explicit WebPage(PageOpening opening);
    /// One of the game's own pages, laid out as it comes with nothing tried apart: for what is shown while a page
    /// is tried.
    static std::unique_ptr<WebPage> own(const std::string& path, int width, int height);

private:
    struct Own {};

public:
    /// Only `own` may name its first argument.
    WebPage(Own, const std::string& path, int width, int height, const std::string& text);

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
