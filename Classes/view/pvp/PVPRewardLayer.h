#pragma once

#include "engine/widget/WidgetLayer.h"

class cGameTableView;

/// Lists what each streak of PvP wins earns.
class PVPRewardLayer : public engine::WidgetLayer {
public:
    static PVPRewardLayer* create() { return engine::create<PVPRewardLayer>(); }
    bool init();

private:
    void rewardDataArrived();

    cGameTableView* m_table = nullptr;
};
