#pragma once

#include "Classes/view/common/TemplateList.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct Warehouse;

/// Lists what waits in the warehouse, on three tabs, to be taken one by one or all at once.
class WarehousePage : public engine::WidgetLayer {
public:
    static constexpr int kGeneralTab = 0;
    static constexpr int kTemporaryTab = 1;
    static constexpr int kSocialTab = 2;

    static WarehousePage* create() { return engine::create<WarehousePage>(); }
    bool init();

    void showTab(int tab);

private:
    void chooseTab(int tab);
    void addRow(const Warehouse& entry);
    void take(int warehouseId);
    void takeAll();

    LayoutBinder m_layout;
    TemplateList m_list;
    int m_tab = kGeneralTab;
};
