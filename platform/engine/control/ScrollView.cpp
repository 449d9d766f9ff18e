#include "engine/control/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// How far past its ends a fling may carry the content, as a share of the view.
constexpr float kInsetShare = 0.2f;
/// What is left of a fling's speed after one frame, and the speed in points a frame at which it ends.
constexpr float kFlingDecay = 0.95f;
constexpr float kRestingSpeed = 1;
constexpr float kGlideSeconds = 0.15f;

/// The lower limit wins, which holds content smaller than the view at its far edge.
Point clampOffset(Point offset, Point low, Point high) {
    return {std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y))};
}

}  // namespace

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    m_container = container ? container : Layer::create();
    if (!container) m_container->setContentSize({});
    m_container->setIgnoreAnchorForPosition(false);
    m_container->setAnchor({0, 0});
    m_container->setPosition(0, 0);
    Layer::addChild(m_container, 0, kDefaultTag);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size) {
    m_viewSize = size;
    Layer::setContentSize(size);
}

const Size& ScrollView::contentSize() const {
    return m_container ? m_container->contentSize() : m_viewSize;
}

void ScrollView::setContentSize(const Size& size) {
    if (m_container) m_container->setContentSize(size);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child || !m_container) return;
    child->setIgnoreAnchorForPosition(false);
    child->setAnchor({0, 0});
    m_container->addChild(child, zOrder, tag);
}

Point ScrollView::contentOffset() const {
    return m_container->position();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) {
        m_glideTarget = offset;
        m_glideTimeLeft = kGlideSeconds;
        schedule({this, &ScrollView::glide});
        return;
    }
    unschedule({this, &ScrollView::glide});
    moveContainer(m_bounces ? offset : clampOffset(offset, minContainerOffset(), maxContainerOffset()));
}

Point ScrollView::minContainerOffset() const {
    const Size content = m_container->contentSize();
    return {m_viewSize.width - content.width * m_container->scaleX(),
            m_viewSize.height - content.height * m_container->scaleY()};
}

Point ScrollView::minInset() const {
    return minContainerOffset() - Point(m_viewSize.width, m_viewSize.height) * kInsetShare;
}

Point ScrollView::maxInset() const {
    return maxContainerOffset() + Point(m_viewSize.width, m_viewSize.height) * kInsetShare;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    const Point point = toNodeSpace(touch->location());
    if (!m_touches.empty() || !isVisibleInTree() || !Rect({}, m_viewSize).contains(point)) return false;
    m_touches.emplace_back(touch);
    m_touchPoint = point;
    m_scrollDistance = {};
    m_dragging = true;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!holds(touch)) return;
    const Point point = toNodeSpace(touch->location());
    m_scrollDistance = alongDirection(point - m_touchPoint);
    m_touchPoint = point;
    m_touchMoved = true;
    setContentOffset(contentOffset() + m_scrollDistance);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (!holds(touch)) return;
    schedule({this, &ScrollView::decelerate});
    dropTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (!holds(touch)) return;
    const bool moved = m_touchMoved;
    dropTouch(touch);
    if (moved && !m_dragging) settle();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled) dropAllTouches();
    Layer::setTouchEnabled(enabled);
}

void ScrollView::onExit() {
    dropAllTouches();
    Layer::onExit();
}

void ScrollView::visit() {
    if (!isVisible()) return;
    const bool clipped = m_clips;
    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    applyTransform();
    if (clipped) renderer.pushClip({{}, m_viewSize});
    renderer.beginCulling();  // only what meets the view is drawn
    drawWithChildren();
    renderer.endCulling();
    if (clipped) renderer.popClip();
    renderer.popMatrix();
}

bool ScrollView::holds(const Touch* touch) const {
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

void ScrollView::dropTouch(const Touch* touch) {
    std::erase(m_touches, touch);
    if (m_touches.empty()) dropAllTouches();
}

void ScrollView::dropAllTouches() {
    m_touches.clear();
    m_dragging = false;
    m_touchMoved = false;
}

Point ScrollView::alongDirection(Point step) const {
    const bool both = m_direction == ScrollDirection::Both;
    return {both || m_direction == ScrollDirection::Horizontal ? step.x : 0,
            both || m_direction == ScrollDirection::Vertical ? step.y : 0};
}

Point ScrollView::restingOffset() const {
    const Point offset = contentOffset();
    const Point clamped = clampOffset(offset, minContainerOffset(), maxContainerOffset());
    const Point scrolls = alongDirection({1, 1});
    return {scrolls.x != 0 ? clamped.x : offset.x, scrolls.y != 0 ? clamped.y : offset.y};
}

void ScrollView::moveContainer(Point offset) {
    m_container->setPosition(offset);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::settle() {
    if (restingOffset() != contentOffset()) setContentOffset(restingOffset(), true);
}

void ScrollView::decelerate() {
    if (m_dragging) return unschedule({this, &ScrollView::decelerate});

    const Point wanted = contentOffset() + m_scrollDistance;
    const Point allowed = m_bounces ? clampOffset(wanted, minInset(), maxInset())
                                    : clampOffset(wanted, minContainerOffset(), maxContainerOffset());
    const bool blocked = alongDirection(allowed - wanted) != Point();
    if (m_scrollDistance != Point() && !(blocked && m_bounces)) setContentOffset(wanted);

    m_scrollDistance = m_scrollDistance * kFlingDecay;
    if (blocked || m_scrollDistance.length() <= kRestingSpeed) {
        unschedule({this, &ScrollView::decelerate});
        settle();
    }
}

void ScrollView::glide(float dt) {
    if (dt >= m_glideTimeLeft) {
        unschedule({this, &ScrollView::glide});
        return moveContainer(m_glideTarget);
    }
    const float share = dt / m_glideTimeLeft;
    m_glideTimeLeft -= dt;
    moveContainer(contentOffset() + (m_glideTarget - contentOffset()) * share);
}

}  // namespace engine
