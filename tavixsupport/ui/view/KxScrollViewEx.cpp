/*
 * Scrolls a container under one finger, with optional bars that mirror its offset, and lets the
 * content glide on after release. While the finger moves, onTouchMoved shifts the content and
 * keeps the latest step in m_scrollDistance. onTouchEnded then schedules deaccelerateScrollingEx,
 * which repeats that step with decay until it is small or a limit is met, snaps the content into
 * place and calls RollEnd. The bars are worked out again from view size, content size and offset
 * during both the drag and the fling.
 */
#include "tavixsupport/ui/view/KxScrollViewEx.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/view/ViewArea.h"

using engine::Point;
using engine::Size;
using Direction = KxScrollViewEx::Direction;

namespace {

constexpr std::array kAxes = {Direction::Horizontal, Direction::Vertical};
constexpr float kBarThickness = 10;
constexpr int kBarZOrder = 1;
constexpr float kStrayDistance = 30;
constexpr size_t kMostTouches = 3;
// A last step of 20 shrinks to about 12 after 10 calls and falls below kSlowestFling after 59,
// which ends the fling.
constexpr float kSpeedKeptPerFrame = 0.95f;
constexpr float kSlowestFling = 1;

/// The length of a bar and where it starts, along one axis.
std::pair<float, float> barSpan(float view, float content, float offset) {
    if (content <= 0) return {0, 0};
    // Scrolled content has a negative offset: a view of 200 over content of 800 at offset -200
    // gives a bar 50 long that starts at 50. Content no longer than the view gives length 0.
    return {view < content ? view / content * view : 0, offset < content ? -offset / content * view : 0};
}

/// The lower limit wins, which keeps content that is smaller than the view at the view's top.
float limit(float value, float lowest, float highest) {
    // If the limits cross, say lowest 100 and highest 0, every value becomes 100.
    return std::max(std::min(value, highest), lowest);
}

}  // namespace

void KxScrollViewEx::setDirection(Direction newDirection) {
    if (newDirection == direction()) return;
    ScrollView::setDirection(newDirection);
    // Passing true also takes away the bar of an axis that no longer scrolls.
    UpdateRoll(true);
}

void KxScrollViewEx::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    if (!container()) return;
    Point offset = contentOffset();
    if (scrollsAlong(Direction::Horizontal)) offset.x = 0;
    // The offset places the container's bottom edge, so its top meets the view's top at view
    // height minus content height, such as 300 - 1000 = -700.
    if (scrollsAlong(Direction::Vertical)) offset.y = viewSize().height - contentSize().height;
    setContentOffset(offset);
    UpdateRoll(false);
}

bool KxScrollViewEx::HaveChild(const engine::Node* node) const {
    return node && container() && node->parent() == container();
}

void KxScrollViewEx::relocateContainerEx(bool animated) {
    const Point lowest = minContainerOffset();
    const Point highest = maxContainerOffset();
    Point offset = contentOffset();
    if (scrollsAlong(Direction::Horizontal)) offset.x = limit(offset.x, lowest.x, highest.x);
    if (scrollsAlong(Direction::Vertical)) offset.y = limit(offset.y, lowest.y, highest.y);
    if (offset != contentOffset()) setContentOffset(offset, animated);
}

// Scroll bars

bool KxScrollViewEx::overflows(Direction axis) const {
    return axis == Direction::Horizontal ? contentSize().width > viewSize().width
                                         : contentSize().height > viewSize().height;
}

engine::Ref<engine::NineSlice>* KxScrollViewEx::barSlot(Direction axis) {
    if (axis != Direction::Horizontal && axis != Direction::Vertical) return nullptr;
    // The direction's value is the index into the two bars, so the check above has to turn away
    // every other direction first.
    return &m_bars[static_cast<size_t>(axis)];
}

bool KxScrollViewEx::SetRollVisible(bool visible) {
    if (std::exchange(m_showsBars, visible) == visible) return true;
    for (const Direction axis : kAxes) {
        // Hiding has to happen here, because UpdateRoll returns at once when the bars are off.
        if (const auto& bar = *barSlot(axis)) bar->setVisible(visible && overflows(axis));
    }
    return UpdateRoll(false);
}

bool KxScrollViewEx::GetRollInfo(Direction axis, Size& size, Point& position) const {
    // Both results are cleared first, so a direction without a bar gives zeros.
    size = {};
    position = {};
    if (axis == Direction::Horizontal) {
        std::tie(size.width, position.x) = barSpan(viewSize().width, contentSize().width, contentOffset().x);
        size.height = kBarThickness;
    } else if (axis == Direction::Vertical) {
        std::tie(size.height, position.y) = barSpan(viewSize().height, contentSize().height, contentOffset().y);
        size.width = kBarThickness;
        position.x = viewSize().width - kBarThickness;
    }
    return true;
}

engine::NineSlice* KxScrollViewEx::GetRollSprite(Direction axis) {
    auto* bar = barSlot(axis);
    if (!bar) return nullptr;
    if (*bar) return *bar;

    *bar = engine::NineSlice::create(axis == Direction::Horizontal ? "common/HorizontalScroll.png"
                                                                   : "common/VerticalScroll.png");
    // If create gives null the slot stays empty, and the next call tries again.
    if (*bar) {
        anchorAt(**bar, kBottomLeft);
        Node::addChild(*bar, kBarZOrder, kDefaultTag);  // Beside the container, so that it does not scroll.
    }
    return *bar;
}

bool KxScrollViewEx::UpdateRoll(Direction axis) {
    if (!barSlot(axis)) return false;
    if (!m_showsBars) return true;
    engine::NineSlice* bar = GetRollSprite(axis);
    if (!bar) return false;

    Size size;
    Point position;
    GetRollInfo(axis, size, position);
    bar->setVisible(overflows(axis));
    bar->setContentSize(size);
    bar->setPosition(position);
    return true;
}

bool KxScrollViewEx::RemoveRoll(Direction axis) {
    auto* bar = barSlot(axis);
    if (!bar) return false;
    // The exchange empties the slot and hands its reference to removeChild, so the bar lives until
    // that call returns.
    if (*bar) Node::removeChild(std::exchange(*bar, nullptr));
    return true;
}

bool KxScrollViewEx::UpdateRoll(bool removeUnused) {
    if (!m_showsBars) return true;
    for (const Direction axis : kAxes) {
        if (scrollsAlong(axis)) {
            UpdateRoll(axis);
        } else if (removeUnused) {
            RemoveRoll(axis);
        }
    }
    return true;
}

// Touches

void KxScrollViewEx::registerForTouches() {
    engine::TouchDispatcher::instance().addHandler(this, 0, true);
}

bool KxScrollViewEx::onTouchBegan(engine::Touch* touch) {
    m_pressLocation = touch->location();
    m_movedX = m_movedY = false;
    // Once a drag has begun to move, another finger is refused, so the content keeps following the
    // first one.
    if (!isVisibleInTree() || m_touches.size() >= kMostTouches || m_touchMoved) return false;
    if (!worldViewRect(*this).contains(touch->location())) return false;

    if (!holds(touch)) m_touches.emplace_back(touch);
    // Only the first finger starts a drag. Clearing m_scrollDistance keeps the speed of an earlier
    // fling out of it, and m_dragging makes a fling that still runs unschedule itself.
    if (m_touches.size() == 1) {
        m_touchStartPoint = m_touchPoint = toNodeSpace(touch->location());
        m_scrollDistance = {};
        m_dragging = true;
    }
    return true;
}

void KxScrollViewEx::onTouchMoved(engine::Touch* touch) {
    const Point fromPress = touch->location() - m_pressLocation;
    m_movedX = m_movedX || std::abs(fromPress.x) > kStrayDistance;
    m_movedY = m_movedY || std::abs(fromPress.y) > kStrayDistance;
    if (!isVisible() || !holds(touch) || m_touches.size() != 1 || !m_dragging) return;

    m_touchMoved = true;
    const Point point = toNodeSpace(touch->location());
    // m_touchPoint moves on even while the finger is outside the view, so the content does not
    // jump when the finger comes back in.
    const Point step = point - std::exchange(m_touchPoint, point);
    if (!worldViewRect(*this).contains(touch->location())) return;

    m_scrollDistance = alongDirection(step);
    setContentOffset(contentOffset() + m_scrollDistance);
    UpdateRoll(false);
}

void KxScrollViewEx::onTouchEnded(engine::Touch* touch) {
    if (isVisible() && holds(touch) && m_touches.size() == 1 && m_touchMoved) {
        schedule({this, &KxScrollViewEx::deaccelerateScrollingEx});
    }
    // Let go even while hidden, or the view would hold the touch for ever and take no other.
    dropTouch(touch);
}

void KxScrollViewEx::deaccelerateScrollingEx() {
    // A new press has taken over the content, so the fling stops without the snap and without
    // RollEnd.
    if (m_dragging) return unschedule({this, &KxScrollViewEx::deaccelerateScrollingEx});

    // A bouncing fling is held by the insets instead of the container's limits;
    // relocateContainerEx applies the latter at the end.
    const Point lowest = bounces() ? minInset() : minContainerOffset();
    const Point highest = bounces() ? maxInset() : maxContainerOffset();
    Point offset = contentOffset() + m_scrollDistance;
    bool atLimit = false;
    const auto confine = [&](Direction axis, float Point::*part) {
        // The insets of an axis that does not scroll would push narrow content sideways for good.
        if (bounces() && !scrollsAlong(axis)) return;
        offset.*part = limit(offset.*part, lowest.*part, highest.*part);
        atLimit = atLimit || offset.*part == lowest.*part || offset.*part == highest.*part;
    };
    confine(Direction::Horizontal, &Point::x);
    confine(Direction::Vertical, &Point::y);
    m_scrollDistance = m_scrollDistance * kSpeedKeptPerFrame;
    setContentOffset(offset);

    if (atLimit || std::max(std::abs(m_scrollDistance.x), std::abs(m_scrollDistance.y)) <= kSlowestFling) {
        unschedule({this, &KxScrollViewEx::deaccelerateScrollingEx});
        // The snap is not animated, so the content is at its final place when RollEnd is called.
        relocateContainerEx(false);
        RollEnd();
    }
    UpdateRoll(false);
}

// Drawing

void KxScrollViewEx::visit() {
    if (!isVisibleInTree()) return;
    // Clipping and culling are nested pairs around the drawing of the children. A pair left open
    // would affect whatever is drawn next.
    beforeDrawEx();
    // A list may be long: only what meets the view is drawn, so that a row out of sight costs no texture.
    engine::Renderer::instance().beginCulling();
    Node::visit();
    engine::Renderer::instance().endCulling();
    afterDrawEx();
}

void KxScrollViewEx::beforeDrawEx() {
    beginViewClip(*this);
}

void KxScrollViewEx::afterDrawEx() {
    endViewClip(*this);
}
