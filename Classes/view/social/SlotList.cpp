/*
 * Keeps a scroll view and a slot layer in step with the size of this node. `setCells()` and
 * `setViewSize()` both go through `fitContent()`, which takes the slot count that `setCells()`
 * stored, so a resize keeps the room that was last asked for.
 */
#include "Classes/view/social/SlotList.h"

#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using namespace nsGlobalGuiFunc;

SlotList* SlotList::replacing(const LayoutBinder& layout, const std::string& panel, engine::Size slotSize) {
    const engine::Widget* place = layout.widget(panel);
    SlotList* list = place ? create(place->size(), slotSize) : nullptr;
    // A missing panel or a failed `create()` hands `replace()` a null list, and the result is null
    // either way.
    return layout.replace(panel, list) ? list : nullptr;
}

bool SlotList::init(engine::Size viewSize, engine::Size slotSize) {
    m_slotSize = slotSize;
    setContentSize(viewSize);
    m_scrollView = GGF_AddScrollViewEx(this, viewSize, engine::ScrollDirection::Vertical);
    m_slots = GGF_AddAutoAveLayoutLayer(m_scrollView, {}, viewSize, slotSize);
    return m_scrollView && m_slots;
}

void SlotList::setCells(const std::vector<engine::Node*>& cells, int slots) {
    m_slots->removeAllChildren();
    // Two cells with `slots` at 5 keep room for 5; seven cells with the same `slots` get room for
    // 7.
    m_slotCount = std::max(slots, static_cast<int>(cells.size()));
    fitContent(m_slotCount);
    for (engine::Node* cell : cells) m_slots->addChild(cell);
}

void SlotList::setViewSize(engine::Size size) {
    setContentSize(size);
    m_scrollView->setViewSize(size);
    fitContent(m_slotCount);
}

void SlotList::fitContent(int cellCount) {
    // Never shorter than the view, so that a few cells stay at its top.
    m_slots->setContentSize(contentSize());
    m_scrollView->setContentSize(contentSize());
    GGF_AutoChangeSize(cellCount, m_slots, m_scrollView, m_slotSize, /*allowShrink=*/false);
}
