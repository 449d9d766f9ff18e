/*
 * Turns a strip of equal pages, laid one after another in the scroll view's container, by finger,
 * by call or by timer. addChild appends a page and lengthens the container. A touch drags the
 * container in onTouchMoved, and onTouchEnded has TurnToPageByMove pick the page to settle on.
 * Drags and timed turns both end in TurnToPage, which asks the delegate, moves the container,
 * stores m_currentPage and reports the change. Page n starts at n page lengths, so it fills the
 * view when the offset is minus that length; the index arithmetic rests on this.
 */
#include "tavixsupport/ui/view/KxTurnPageLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/view/ViewArea.h"

using engine::Node;
using engine::Point;
using engine::ScrollDirection;
using engine::Size;

KxTurnPageLayer::PointLook& KxTurnPageLayer::defaultPointLook() {
    static PointLook look;
    return look;
}

bool KxTurnPageLayer::g_IniTurnPage(const char* normalImage, const char* selectedImage, Size pointSize) {
    // Null is refused here because the names are stored as std::string, which cannot be built from
    // a null pointer.
    if (!normalImage || !selectedImage || pointSize.isEmpty()) return false;
    defaultPointLook() = {normalImage, selectedImage, pointSize};
    return true;
}

KxTurnPageLayer* KxTurnPageLayer::create(Size viewSize, Node* container, bool showPoints) {
    auto* layer = engine::create<KxTurnPageLayer, &KxTurnPageLayer::initWithViewSize>(viewSize, container);
    if (!layer) return nullptr;
    // The look has to be copied first: the position uses its size, and SetShowPoint may build the
    // row from both.
    layer->m_points = defaultPointLook();
    layer->SetPointPosition({viewSize.width / 2, layer->m_points.size.height});
    layer->setDirection(ScrollDirection::Horizontal);
    layer->SetShowPoint(showPoints);
    return layer;
}

// Settings

void KxTurnPageLayer::setDirection(ScrollDirection direction) {
    // Other directions are ignored, since the axis helpers treat whatever is not horizontal as
    // vertical.
    if (direction == ScrollDirection::Horizontal || direction == ScrollDirection::Vertical) {
        ScrollView::setDirection(direction);
    }
}

bool KxTurnPageLayer::SetCanScrollToTurnPage(bool can) {
    m_canScrollToTurn = can;
    return true;
}

bool KxTurnPageLayer::SetCanExitBorder(bool can) {
    m_canExitBorder = can;
    return true;
}

bool KxTurnPageLayer::SetTurnRadio(float ratio) {
    if (!(ratio > kEpsilon && ratio <= 0.5f)) return false;
    m_turnRatio = ratio;
    return true;
}

void KxTurnPageLayer::SetAutoTurnPage(bool on, float interval) {
    if (on) {
        schedule({this, &KxTurnPageLayer::autoTurn}, interval);
    } else {
        unschedule({this, &KxTurnPageLayer::autoTurn});
    }
}

// Pages

Point KxTurnPageLayer::onAxis(float length) const {
    return isHorizontal() ? Point{length, 0} : Point{0, length};
}

bool KxTurnPageLayer::HaveChild(const Node* node) const {
    return node && container() && node->parent() == container();
}

void KxTurnPageLayer::addChild(Node* child, int zOrder, int tag) {
    // Adding a page a second time only changes its tag; it keeps its place and is not counted
    // again.
    if (HaveChild(child)) return child->setTag(tag);
    ScrollView::addChild(child, zOrder, tag);
    if (tag == kPointRowTag || !HaveChild(child)) return;

    // With pages 320 long, the third goes to 640 and the container becomes 960 long.
    child->setPosition(onAxis(static_cast<float>(m_pageCount) * pageLength()));
    ++m_pageCount;
    Size size = container()->contentSize();
    (isHorizontal() ? size.width : size.height) = static_cast<float>(m_pageCount) * pageLength();
    container()->setContentSize(size);
    if (isHorizontal()) setContentOffset({});
    updatePointRow();
}

int KxTurnPageLayer::GetPageIndexByPos(const Point& position) const {
    if (m_pageCount == 0) return -1;
    // Offsets run negative as the pages advance: -700 with pages of 320 gives page 2. The division
    // drops the fraction, so an overshoot of less than one page before the first still gives page
    // 0. The max avoids a division by zero.
    const int page = -static_cast<int>(along(position)) / std::max(1, static_cast<int>(pageLength()));
    return std::min(page, m_pageCount - 1);
}

bool KxTurnPageLayer::GetPageAppearIndex(int& first, int& second) const {
    first = second = -1;
    if (!container()) return false;
    first = GetPageIndexByPos(contentOffset());
    const int farEdge = static_cast<int>(along(contentOffset()) - pageLength());
    // At offset -400 with pages of 320, page 1 is first and the far edge is -720. Page 2 starts at
    // 640, and -720 is below -640, so it is in sight too. At exactly -320 the far edge only equals
    // -640, and page 1 stands alone.
    if (first + 1 < m_pageCount && farEdge < static_cast<int>(-along(GetStartPointByPage(first + 1)))) {
        second = first + 1;
    }
    return true;
}

Point KxTurnPageLayer::GetStartPointByPage(int page) const {
    if (!container() || page < 0 || page >= container()->childCount()) return {};
    // Pages are found by their place among the container's children, which must therefore stay in
    // page order.
    return container()->children()[page]->position();
}

// Turning

bool KxTurnPageLayer::TurnToPage(int page, bool skipVeto, bool silent, bool animated) {
    // This also refuses the -1 that GetPageIndexByPos gives when there are no pages.
    if (page < 0 || page >= m_pageCount) return false;
    if (!skipVeto && pageDelegate() && !pageDelegate()->scrollCanTurnToPage(page)) return false;

    setContentOffset(onAxis(static_cast<float>(-page) * pageLength()), animated);
    // The offset is set before this test, so a drag too short to turn still snaps back to the
    // current page, without a report to the delegate.
    if (std::exchange(m_currentPage, page) == page) return true;
    const engine::Ref<Node> keepAlive = this;  // The delegate may close the view.
    if (!silent && pageDelegate()) pageDelegate()->scrollTurnToPage(this, page);
    updatePointRow();
    return true;
}

bool KxTurnPageLayer::headsPastBorder(float distance) const {
    // A positive distance pulls towards the first page. With one page or none, both directions
    // lead past the border.
    return (distance > 0 && m_currentPage <= 0) || (distance < 0 && m_currentPage + 1 >= m_pageCount);
}

bool KxTurnPageLayer::TurnToPageByMove(Point point, bool skipVeto) {
    const float dragged = along(point - m_touchStartPoint);
    // The lead shifts the rounding so that the ratio counts from the page being left. With pages
    // of 320 and a ratio of 0.25, dragging by -100 from page 0 gives a lead of 240, and (100 +
    // 240) / 320 is page 1; dragging by -60 gives 300 / 320, page 0. Backwards the lead is 80:
    // from page 1, a drag of 100 gives (220 + 80) / 320, page 0.
    const float lead = std::trunc(pageLength() * (dragged > 0 ? m_turnRatio : 1 - m_turnRatio));
    const int page = GetPageIndexByPos(contentOffset() - onAxis(lead));
    if (pageDelegate() && headsPastBorder(dragged)) pageDelegate()->scrollTurnToBorder(dragged > 0);
    return TurnToPage(page, skipVeto, false, false);
}

void KxTurnPageLayer::autoTurn() {
    // Three pages run 0, 1, 2, 1, 0. With a single page the second test wins, and TurnToPage
    // refuses the resulting -1.
    if (m_currentPage == 0) m_autoTurnsForward = true;
    if (m_currentPage >= m_pageCount - 1) m_autoTurnsForward = false;
    // This is the overload with three arguments: the turn is reported and animated, and the
    // delegate may refuse it.
    TurnToPage(m_currentPage + (m_autoTurnsForward ? 1 : -1), false, true);
}

// Points

bool KxTurnPageLayer::SetShowPointImage(const char* normal, const char* selected) {
    if (!normal || !selected) return false;
    m_points.normalImage = normal;
    m_points.selectedImage = selected;
    return true;
}

bool KxTurnPageLayer::SetShowPoint(bool show) {
    if (std::exchange(m_showsPoints, show) == show || !show) return true;
    if (!childByTag(kPointRowTag)) {
        KxRadioMenu* row = KxRadioMenu::create(true, m_points.size, eRadioMenu::Row);
        // Anchored at the middle of its lower edge, the row grows evenly to both sides as points
        // are added.
        anchorAt(*row, {0.5f, 0});
        row->setPosition(m_pointPosition);
        row->setEnabled(false);
        Node::addChild(row, 0, kPointRowTag);  // Beside the container, so that it does not scroll.
    }
    return true;
}

void KxTurnPageLayer::updatePointRow() {
    auto* row = childByTag<KxRadioMenu>(kPointRowTag);
    if (!m_showsPoints || !row) return;
    // The row's child count tells how many points exist, so only those of new pages are added.
    for (int page = row->childCount(); page < m_pageCount; ++page) {
        nsGlobalGuiFunc::GGF_AddImageButton(row, m_points.normalImage, m_points.selectedImage, {}, {}, page);
        // The row puts each point at the start of its cell; in the middle of it, the row is centred.
        if (engine::Node* point = row->GetMenuItemNode(page)) {
            point->setPositionX(point->position().x + (m_points.size.width - point->boundingBox().size.width) / 2);
        }
    }
    row->setContentSize(m_points.size * static_cast<float>(m_pageCount));
    row->CallSwitchSelect(m_currentPage);
}

// Touches

void KxTurnPageLayer::registerForTouches() {
    engine::TouchDispatcher::instance().addHandler(this, 0, true);
}

bool KxTurnPageLayer::onTouchBegan(engine::Touch* touch) {
    // Pages under a hidden ancestor are out of sight too, so they refuse presses like every view of the kit.
    if (!isVisibleInTree() || !worldViewRect(*this).contains(touch->location())) return false;
    // While two fingers are down, or a drag is under way, a further touch is claimed but not
    // tracked.
    if (m_touches.size() > 1 || m_touchMoved) return true;

    if (!holds(touch)) m_touches.emplace_back(touch);
    if (m_touches.size() == 1) {
        m_touchStartPoint = m_touchPoint = toNodeSpace(touch->location());
        m_scrollDistance = {};
        m_dragging = true;
        m_tapMoved = false;
    }
    return true;
}

void KxTurnPageLayer::onTouchMoved(engine::Touch* touch) {
    // A second tracked finger halts the drag, because only a lone touch moves the pages.
    if (!isVisible() || !holds(touch) || m_touches.size() != 1 || !m_dragging) return;
    const Point point = toNodeSpace(touch->location());
    // Noted before the check for scrolling, so that a long move does not count as a tap even when
    // drags are turned off.
    m_tapMoved = m_tapMoved || leavesTapSquare(point - m_touchStartPoint);
    if (!m_canScrollToTurn) return;

    m_touchMoved = true;
    // The last point is stored even while the finger is outside the view, so the page does not
    // jump when it comes back in.
    const float step = along(point - std::exchange(m_touchPoint, point));
    if (!worldViewRect(*this).contains(touch->location())) return;
    m_scrollDistance = onAxis(!m_canExitBorder && headsPastBorder(step) ? 0 : step);
    setContentOffset(contentOffset() + m_scrollDistance);
}

void KxTurnPageLayer::onTouchEnded(engine::Touch* touch) {
    // Worked out before dropTouch, which lets go of the touch that this reads.
    const bool endsDrag = holds(touch) && m_touches.size() == 1 && m_touchMoved && m_canScrollToTurn;
    // Let go even while hidden, or the layer would hold the touch for ever and never turn again.
    dropTouch(touch);
    if (!isVisible()) return;

    // The delegate is usually an ancestor, and may close itself on hearing of the turn.
    const engine::Ref<engine::Object> keepAlive = dynamic_cast<engine::Object*>(delegate());
    if (endsDrag) TurnToPageByMove(toNodeSpace(touch->location()), false);
    // The page is read after any turn, so the delegate hears of the one now current.
    if (!m_tapMoved && pageDelegate()) pageDelegate()->clickTurnPage(this, m_currentPage);
}

void KxTurnPageLayer::visit() {
    if (!isVisible()) return;
    // The row of points is a child of this view and is drawn between these calls, so it is clipped
    // to the window too.
    beginViewClip(*this);
    Node::visit();
    endViewClip(*this);
}
