/*
 * Lays pages side by side and moves the whole row by one number, m_scroll, counted in pages.
 * Dragging changes it directly; letting go picks a target in m_currentPage, and update then glides
 * there frame by frame and calls the listener on arrival.
 */
#include "engine/widget/PageView.h"

namespace engine {
namespace {

/// The share of its width that a page must be dragged to turn.
constexpr float kTurnFraction = 0.2f;
/// A glide covers this many times its remaining way per second, but no less than the slowest speed, in pages.
constexpr float kGlideRate = 10;
constexpr float kSlowestGlide = 1;

}  // namespace

PageView::PageView() {
    setClipping(true);
    setTouchEnabled(true);
    setUpdateEnabled(true);
}

bool PageView::addPage(Panel* page) {
    // The base version is named because addChild of this class would send a panel straight back
    // here.
    if (!Widget::addChild(page)) return false;
    m_pages.push_back(page);
    placePages();
    return true;
}

bool PageView::addChild(Widget* child) {
    auto* page = dynamic_cast<Panel*>(child);
    return page ? addPage(page) : Widget::addChild(child);
}

bool PageView::removeChild(Widget* child) {
    // The list holds plain pointers, so the page leaves it before the base class lets go of the
    // child.
    if (std::erase(m_pages, child) > 0) {
        m_currentPage = std::max(0, std::min(m_currentPage, pageCount() - 1));
        m_scroll = static_cast<float>(m_currentPage);
        placePages();
    }
    return Widget::removeChild(child);
}

Panel* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? m_pages[index] : nullptr;
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    m_currentPage = index;
    m_gliding = true;
}

void PageView::refreshLook() {
    Panel::refreshLook();
    placePages();
}

void PageView::placePages() {
    const Rect view = bounds();
    float pagesFromView = -m_scroll;
    for (Panel* page : m_pages) {
        page->setSize(view.size);
        // Subtracting the page's own origin makes its anchor irrelevant. With a width of 300 and
        // m_scroll at 1.5, the second page starts 150 left of the view's edge.
        page->setPosition(view.origin - page->bounds().origin + Point{pagesFromView * view.size.width, 0});
        pagesFromView += 1;
    }
}

void PageView::dragBegan(Point point) {
    m_lastPoint = renderer()->toNodeSpace(point);
}

bool PageView::dragMoved(Point point) {
    const Point local = renderer()->toNodeSpace(point);
    const float step = local.x - m_lastPoint.x;
    // m_lastPoint stays put until the threshold is passed, so small moves add up. Without pages
    // the clamp below would get an upper limit of -1, and without a width the step would be
    // divided by zero.
    if (m_pages.empty() || size().isEmpty() || (!m_dragging && std::abs(step) < kDragThreshold)) return false;
    m_dragging = true;
    m_gliding = false;
    m_lastPoint = local;
    m_scroll = std::clamp(m_scroll - step / size().width, 0.f, static_cast<float>(pageCount() - 1));
    placePages();
    return true;
}

void PageView::dragEnded() {
    if (!std::exchange(m_dragging, false)) return;
    const bool forwards = m_scroll > static_cast<float>(m_currentPage);
    // From page 1, a drag to 1.25 gives ceil(1.05), page 2, while 1.15 gives ceil(0.95) and
    // returns to page 1.
    scrollToPage(
        static_cast<int>(forwards ? std::ceil(m_scroll - kTurnFraction) : std::floor(m_scroll + kTurnFraction)));
}

void PageView::update(float seconds) {
    if (!m_gliding) return;
    const float remaining = static_cast<float>(m_currentPage) - m_scroll;
    const float step = std::max(std::abs(remaining) * kGlideRate, kSlowestGlide) * seconds;
    m_gliding = step < std::abs(remaining);
    m_scroll = m_gliding ? m_scroll + std::copysign(step, remaining) : static_cast<float>(m_currentPage);
    placePages();
    if (!m_gliding) m_onTurn(this);
}

}  // namespace engine
