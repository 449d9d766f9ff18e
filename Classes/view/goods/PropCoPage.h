#pragma once

#include "Classes/logic/cards/cExchangeLogic.h"
#include "Classes/view/common/TemplateList.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct HeldProp;

/// Lists the treasure pieces in the backpack, and combines those of which there are enough.
class PropCoPage : public engine::WidgetLayer, public iListenExchange {
public:
    static PropCoPage* create(int mode) { return engine::create<PropCoPage>(mode); }
    /// `mode` is where the goods screen was opened from, as `ItemLayer` names it.
    bool init(int mode);

    void propCoPageInit();
    bool UpdateTreasurePiece() override;

private:
    void addRow(const HeldProp& piece);

    LayoutBinder m_layout;
    TemplateList m_list;
};

/// The treasure-piece tab of the goods screen.
class PropCoLayer : public engine::Layer {
public:
    static PropCoLayer* create(int mode) { return engine::create<PropCoLayer>(mode); }
    bool init(int mode);
};
