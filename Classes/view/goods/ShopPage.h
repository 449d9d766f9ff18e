#pragma once

#include <utility>
#include <vector>

#include "Classes/view/common/TemplateList.h"
#include "engine/widget/CharMapWidget.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class MoneyShow;
struct Shop;

/// Lists what the shop sells, with the player's money below.
class ShopPage : public engine::WidgetLayer {
public:
    /// `mode` is the goods screen's.
    static ShopPage* create(int mode) { return engine::create<ShopPage>(mode); }
    bool init(int mode);

    void shopPageInit();

private:
    void addRow(const Shop& item);
    /// How many the player holds of each prop that an item sells alone.
    void showHeldCounts();
    void refreshCountdowns();

    LayoutBinder m_layout;
    TemplateList m_list;
    MoneyShow* m_money = nullptr;
    /// Prop ids, with the digits that show how many are held.
    std::vector<std::pair<int, engine::Weak<engine::CharMapWidget>>> m_heldCounts;
};

/// The shop tab of the goods screen.
class ShopLayer : public engine::Layer {
public:
    static ShopLayer* create(int mode) { return engine::create<ShopLayer>(mode); }
    bool init(int mode);
};
