#pragma once

#include <vector>

#include "engine/scene/Node.h"

class KxAutoAveLayoutLayer;
class KxScrollViewEx;
class LayoutBinder;

/// A vertically scrolling list whose cells stand in slots of one size.
class SlotList : public engine::Node {
public:
    /// Null unless a slot fits the view.
    static SlotList* create(engine::Size viewSize, engine::Size slotSize) {
        return engine::create<SlotList>(viewSize, slotSize);
    }
    /// A list that takes the place and the size of one of a layout's panels.
    static SlotList* replacing(const LayoutBinder& layout, const std::string& panel, engine::Size slotSize);
    bool init(engine::Size viewSize, engine::Size slotSize);

    /// Replaces the cells, and goes back to the top. The list has room for `slots` cells, or for as many as are given.
    void setCells(const std::vector<engine::Node*>& cells, int slots = 0);
    void setViewSize(engine::Size size);

private:
    void fitContent(int cellCount);

    engine::Size m_slotSize;
    int m_slotCount = 0;
    KxScrollViewEx* m_scrollView = nullptr;
    KxAutoAveLayoutLayer* m_slots = nullptr;
};
