#pragma once

#include "Classes/view/goods/ItemLayer.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The frame of the goods screen: three tabs, of which it holds one's page at a time. `ItemLayer` names the arguments.
class ItemPage : public engine::WidgetLayer {
public:
    static ItemPage* create(int tab, int mode) { return engine::create<ItemPage>(tab, mode); }
    bool init(int tab, int mode);

private:
    void itemPageInit(int mode);
    void itemPanelInit(int tab);
    engine::Node* createContent(int tab) const;
    void propCallback() { itemPanelInit(ItemLayer::kPropsTab); }
    void shopCallback() { itemPanelInit(ItemLayer::kShopTab); }
    void propCoCallback() { itemPanelInit(ItemLayer::kPiecesTab); }
    void returnCallback();

    LayoutBinder m_layout;
    int m_mode = 0;
};
