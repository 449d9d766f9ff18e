/*
 * Moves an inner container behind a clipping view. Drags shift it at once and feed a smoothed
 * speed; after the release, update lets that speed run down, or draws content pulled past an edge
 * back. Positions are those of the container, with y pointing up, so scrolling down raises it from
 * homeOffset, where the content's top left corner meets the view's.
 */
#include "engine/widget/ScrollPanel.h"

#include "engine/widget/WidgetRenderer.h"

namespace engine {
namespace {

/// The share of the last frame in the finger's speed; the rest is the frames before.
constexpr float kSpeedSmoothing = 0.5f;
/// Rates of exponential decay, per second.
constexpr float kFlingFriction = 3;
constexpr float kSpringBack = 12;
/// In points per second.
constexpr float kSlowestFling = 20;
constexpr float kFastestFling = 4000;
/// How much of a drag moves content that is already past its edge.
constexpr float kOverscrollGive = 0.5f;

}  // namespace

ScrollPanel::ScrollPanel() : m_container(make<Panel>()) {
    Widget::addChild(m_container);
    setClipping(true);
    setTouchEnabled(true);
    setUpdateEnabled(true);
}

void ScrollPanel::setInnerSize(Size inner) {
    // The distance from home is kept, so content that grows at the bottom leaves the visible part
    // in place.
    const Point scrolled = m_container->position() - homeOffset();
    m_container->setSize({std::max(inner.width, size().width), std::max(inner.height, size().height)});
    jumpTo(homeOffset() + scrolled);
}

void ScrollPanel::setCullsChildren(bool culls) {
    static_cast<WidgetRenderer*>(m_container->renderer())->setCullsChildren(culls);
}

void ScrollPanel::refreshLook() {
    Panel::refreshLook();
    // Refreshes with unchanged bounds must stop here, as setInnerSize would end a running fling.
    if (bounds() == m_lastBounds) return;
    const Point topLeftShift{bounds().minX() - m_lastBounds.minX(), bounds().maxY() - m_lastBounds.maxY()};
    m_lastBounds = bounds();
    m_container->setPosition(m_container->position() + topLeftShift);
    setInnerSize(innerSize());
}

Point ScrollPanel::homeOffset() const {
    return {bounds().minX(), bounds().maxY() - innerSize().height};
}

Point ScrollPanel::clamped(Point offset) const {
    // For a view from 0 to 100 and content 300 high, y runs from -200 at the top to 0 at the
    // bottom.
    const Point home = homeOffset();
    const float left = std::min(home.x, bounds().maxX() - innerSize().width);
    const float top = std::max(home.y, bounds().minY());
    return {std::clamp(offset.x, left, home.x), std::clamp(offset.y, home.y, top)};
}

Point ScrollPanel::alongDirection(Point step) const {
    const bool both = m_direction == Direction::Both;
    return {both || m_direction == Direction::Horizontal ? step.x : 0,
            both || m_direction == Direction::Vertical ? step.y : 0};
}

void ScrollPanel::jumpTo(Point offset) {
    m_velocity = {};
    m_container->setPosition(clamped(offset));
}

void ScrollPanel::scrollToTop() {
    jumpTo({m_container->position().x, homeOffset().y});
}

void ScrollPanel::reveal(const Widget& descendant) {
    const Rect area = descendant.bounds();
    const Point low = renderer()->toNodeSpace(descendant.renderer()->toWorldSpace(area.origin));
    const Point high = renderer()->toNodeSpace(descendant.renderer()->toWorldSpace({area.maxX(), area.maxY()}));
    const Rect view = bounds();
    // An area that starts 30 below the view moves up by 30; one that is fully in view does not
    // move.
    const Point shift{std::max(0.f, view.minX() - low.x) - std::max(0.f, high.x - view.maxX()),
                      std::max(0.f, view.minY() - low.y) - std::max(0.f, high.y - view.maxY())};
    jumpTo(m_container->position() + alongDirection(shift));
}

void ScrollPanel::dragBegan(Point point) {
    m_held = true;
    m_velocity = m_draggedThisFrame = {};
    m_lastPoint = renderer()->toNodeSpace(point);
}

bool ScrollPanel::dragMoved(Point point) {
    const Point local = renderer()->toNodeSpace(point);
    const Point step = alongDirection(local - m_lastPoint);
    // Until the threshold is passed m_lastPoint stays, so slow movement adds up, and only movement
    // along the scroll direction counts.
    if (!m_dragging && step.length() < kDragThreshold) return false;
    m_dragging = true;
    m_lastPoint = local;
    m_draggedThisFrame += step;
    scrollBy(step);
    return true;
}

void ScrollPanel::dragEnded() {
    m_held = m_dragging = false;
}

void ScrollPanel::scrollBy(Point step) {
    const Point from = m_container->position();
    const Point wanted = from + step;
    const Point inside = clamped(wanted);
    // The axis that does not scroll stays wherever the screen has put it.
    const Point excess = alongDirection(wanted - inside);
    // Only a drag may carry content past the limits; a fling stops at them.
    if (m_bounce && m_dragging) {
        m_container->setPosition({from.x + step.x * (excess.x == 0 ? 1 : kOverscrollGive),
                                  from.y + step.y * (excess.y == 0 ? 1 : kOverscrollGive)});
    } else {
        m_container->setPosition(wanted - excess);
    }
    if (excess.x != 0) m_velocity.x = 0;
    if (excess.y != 0) m_velocity.y = 0;

    // A listener may drop the last outside reference to the panel, and the calls after it still
    // need it.
    const Ref<Widget> keepAlive = this;
    // A negative y excess means the container was to go lower than home, past the top edge.
    if (excess.y < 0) m_onTop(this);
    if (excess.y > 0) m_onBottom(this);
    if (excess.x > 0) m_onLeft(this);
    if (excess.x < 0) m_onRight(this);
}

void ScrollPanel::update(float seconds) {
    // A frame of no length would divide by zero in the speed.
    if (seconds > 0) glide(seconds);
    if (m_container->position() == m_offsetTold) return;
    m_offsetTold = m_container->position();
    const Ref<Widget> keepAlive = this;
    m_onScrolled(this);
}

void ScrollPanel::glide(float seconds) {
    if (m_held) {
        // Taking the sum empties it for the next frame, so while a finger is held still the
        // velocity halves with each frame.
        const Point speed = std::exchange(m_draggedThisFrame, {}) / seconds;
        m_velocity += (speed - m_velocity) * kSpeedSmoothing;
        if (m_velocity.length() > kFastestFling) m_velocity = m_velocity * (kFastestFling / m_velocity.length());
        return;
    }
    const Point offset = m_container->position();
    const Point overscroll = m_bounce ? offset - clamped(offset) : Point{};
    if (overscroll != Point{}) {
        m_velocity = {};
        // At 60 frames per second exp(-0.2) leaves about 82% of the pull; below one point it snaps
        // to the edge, since decay alone would only come ever closer.
        const float remaining = overscroll.length() < 1 ? 0 : std::exp(-kSpringBack * seconds);
        m_container->setPosition(clamped(offset) + overscroll * remaining);
    } else if (m_velocity.length() < kSlowestFling) {
        m_velocity = {};
    } else {
        // The exponential makes the slowdown independent of the frame rate: about 5% of the speed
        // is left after one second.
        m_velocity = m_velocity * std::exp(-kFlingFriction * seconds);
        scrollBy(m_velocity * seconds);
    }
}

}  // namespace engine
