#pragma once

#include <string>
#include <vector>

#include "engine/control/ScrollView.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class KxAutoAveLayoutLayer;
class KxScrollViewEx;

/// A row of equal items, each a layout, that scrolls sideways within a panel. The panel's arrows, if it has any, show
/// which ways it can be dragged.
class MapItemList : private engine::ScrollViewDelegate {
public:
    /// An item, and the number that its screen knows it by.
    struct Item {
        uint32_t id;
        LayoutBinder layout;
    };

    MapItemList() = default;
    MapItemList(const MapItemList&) = delete;
    ~MapItemList() override;

    bool bind(engine::Widget* panel, engine::Size itemSize, std::string itemLayout);
    /// Takes "left_ImageView" and "right_ImageView".
    void bindArrows(const LayoutBinder& layout);

    void clear();
    LayoutBinder add(uint32_t id);
    const std::vector<Item>& items() const { return m_items; }
    /// Scrolls back to the start and, when the item's middle lies beyond the view, so far that its right edge, less
    /// `extra`, meets the view's.
    void ShowSelItem(uint32_t id, float extra = 0);

private:
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::Size m_itemSize;
    std::string m_itemLayout;
    engine::Ref<KxScrollViewEx> m_view;
    engine::Ref<KxAutoAveLayoutLayer> m_row;
    engine::Ref<engine::Widget> m_leftArrow;
    engine::Ref<engine::Widget> m_rightArrow;
    std::vector<Item> m_items;
};
