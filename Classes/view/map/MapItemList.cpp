/*
 * Builds a row inside a horizontal scroll view and fills it with copies of one layout. A
 * successful bind must come before clear, add or ShowSelItem, which work on the view and the row
 * it creates. The list is the view's delegate, so scrolling comes back here and switches the
 * arrows.
 */
#include "Classes/view/map/MapItemList.h"

#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

using namespace nsGlobalGuiFunc;

MapItemList::~MapItemList() {
    if (!m_view) return;
    // The panel's renderer can outlive this list and keep the view, which must not call back a
    // destroyed delegate.
    m_view->setDelegate(nullptr);
    cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(m_itemLayout.c_str());
}

bool MapItemList::bind(engine::Widget* panel, engine::Size itemSize, std::string itemLayout) {
    m_row = panel ? KxAutoAveLayoutLayer::create(panel->size(), itemSize) : nullptr;
    if (!m_row) return false;
    m_itemSize = itemSize;
    m_itemLayout = g_GetUIName(itemLayout);
    m_view = GGF_AddScrollViewEx(panel->renderer(), panel->size(), engine::ScrollDirection::Horizontal, m_row);
    m_view->setDelegate(this);
    return true;
}

void MapItemList::bindArrows(const LayoutBinder& layout) {
    m_leftArrow = layout.setVisible("left_ImageView", false);
    m_rightArrow = layout.setVisible("right_ImageView", false);
}

void MapItemList::clear() {
    m_items.clear();
    m_row->removeAllChildren();
    m_view->setContentSize(m_view->viewSize());
}

LayoutBinder MapItemList::add(uint32_t id) {
    const float length = static_cast<float>(m_items.size() + 1) * m_itemSize.width;
    // Counts the new item in: a fourth item of width 100 makes the content 400 long, but it never
    // gets shorter than the view.
    m_view->setContentSize({std::max(length, m_view->viewSize().width), m_view->viewSize().height});

    // The scroll view below must see a touch too, for it may become a drag.
    engine::Widget* top = nullptr;
    UILayerEx* host =
        g_AddUILayer(m_itemLayout, nullptr, &top, {.keepParsed = true, .swallowTouches = false, .clipNode = m_view});
    host->setContentSize(m_itemSize);
    host->setTouchPriority(-1);
    m_row->addChild(host, 0, static_cast<int>(id));
    return m_items.emplace_back(Item{id, LayoutBinder(top)}).layout;
}

void MapItemList::ShowSelItem(uint32_t id, float extra) {
    m_view->setContentOffset({0, 0});
    const engine::Node* item = m_row->childByTag(static_cast<int>(id));
    // An item stands on the middle of its cell.
    const float middle = item ? item->position().x : 0;
    const float viewWidth = m_view->viewSize().width;
    // In a view of 600, an item 100 wide with its middle at 650 ends at 700, so the content moves
    // to -100.
    if (middle >= viewWidth) m_view->setContentOffset({viewWidth - (middle + m_itemSize.width / 2 - extra), 0});
}

void MapItemList::scrollViewDidScroll(engine::ScrollView* view) {
    const float offset = view->contentOffset().x;
    const float furthest = view->minContainerOffset().x;
    // Offsets run from 0 at the start down to `furthest`, which is below 0 only when the content
    // is wider than the view.
    g_SetVisible(m_leftArrow, furthest < 0 && offset > furthest);
    g_SetVisible(m_rightArrow, furthest < 0 && offset < 0);
}
