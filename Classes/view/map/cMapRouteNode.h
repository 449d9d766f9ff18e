#pragma once

#include "Classes/view/map/MapGrid.h"

/// The stones of the route on the ground. Branches that were not taken have none.
class cMapRouteNode : public engine::Node {
public:
    static cMapRouteNode* Create(const MapGrid& grid) { return engine::create<cMapRouteNode>(grid); }
    bool init(const MapGrid& grid);

    void UpdateRoute();
    void DealMissRoute(int index) { m_stones->removeChildByTag(index); }

private:
    MapGrid m_grid;
    engine::Ref<engine::SpriteBatch> m_stones;
};
