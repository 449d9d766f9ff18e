#pragma once

#include "Classes/logic/cards/cExchangeLogic.h"
#include "Classes/view/common/TemplateList.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct HeldProp;

/// Lists the treasure pieces in the backpack, and combines those of which there are enough.
class PropCoPage : public engine::WidgetLayer, public iListenExchange {
public:
    static PropCoPage* create() { return engine::create<PropCoPage>(); }
    bool init();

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
    static PropCoLayer* create() { return engine::create<PropCoLayer>(); }
    bool init();
};
