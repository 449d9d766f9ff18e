#pragma once

#include "Classes/view/common/TemplateList.h"
#include "engine/widget/WidgetLayer.h"

/// Lists the props in the backpack, with a button for those that can be used from here.
class PropPage : public engine::WidgetLayer {
public:
    static PropPage* create(int mode) { return engine::create<PropPage>(mode); }
    /// `mode` is where the goods screen was opened from, as `ItemLayer` names it.
    bool init(int mode);

    void propPageInit();

private:
    TemplateList m_list;
};

/// The props tab of the goods screen.
class PropLayer : public engine::Layer {
public:
    static PropLayer* create(int mode) { return engine::create<PropLayer>(mode); }
    bool init(int mode);
};
