#pragma once

#include "engine/widget/Panel.h"

namespace engine {

/// A clipping panel that shows one page of a row of pages, and turns when it is swiped.
class PageView : public Panel {
public:
    PageView();
    const char* description() const override { return "PageView"; }

    /// Appends a page and gives it the view's size.
    bool addPage(Panel* page);
    /// A panel becomes a page; any other widget stays where it is put.
    bool addChild(Widget* child) override;
    bool removeChild(Widget* child) override;
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null when out of range.
    Panel* page(int index) const;
    /// The page that is shown or being scrolled to.
    int currentPage() const { return m_currentPage; }
    /// Glides to a page; an index out of range is ignored.
    void scrollToPage(int index);
    /// Called when the view comes to rest after a swipe or `scrollToPage`, even on the page it was on.
    void onPageTurn(Listener listener) { m_onTurn = std::move(listener); }

    void update(float seconds) override;

protected:
    void refreshLook() override;
    void dragBegan(Point point) override;
    bool dragMoved(Point point) override;
    void dragEnded() override;

private:
    void placePages();

    std::vector<Panel*> m_pages;
    int m_currentPage = 0;
    /// In pages: 1.5 is halfway between the second and the third.
    float m_scroll = 0;
    bool m_gliding = false;
    bool m_dragging = false;
    Point m_lastPoint;
    Listener m_onTurn;
};

}  // namespace engine
