#pragma once

#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cGameTableView;

/// Lists the players by their PvP wins.
class PVPRankLayer : public engine::WidgetLayer {
public:
    static PVPRankLayer* create() { return engine::create<PVPRankLayer>(); }
    bool init();

private:
    void rankingDataArrived();
    /// Goes to the player's own row and to the top, by turns.
    void jump();

    LayoutBinder m_layout;
    cGameTableView* m_table = nullptr;
    bool m_atOwnRow = false;
};
