#pragma once

#include "Classes/logic/map/MapTables.h"
#include "Classes/view/map/MapGrid.h"

/// The effects that a scene's effect row puts on cells of the ground.
class cMapEffectNode : public engine::Node {
public:
    static cMapEffectNode* Create() { return engine::create<cMapEffectNode>(); }

    void AddEffect(const MapEffectRow& row, const MapGrid& grid);

protected:
    void AddEffect(const std::string& name, engine::Point position);
};
