#pragma once

#include "Classes/view/common/TemplateList.h"
#include "engine/widget/WidgetLayer.h"

/// Lists the props in the backpack, with a button for those that can be used from here.
class PropPage : public engine::WidgetLayer {
public:
    static PropPage* create() { return engine::create<PropPage>(); }
    bool init();

    void propPageInit();

private:
    void openDialog(int treasureId);

    TemplateList m_list;
};

/// The props tab of the goods screen.
class PropLayer : public engine::Layer {
public:
    static PropLayer* create() { return engine::create<PropLayer>(); }
    bool init();
};
