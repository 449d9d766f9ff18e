#pragma once

#include "Classes/logic/map/MapTables.h"
#include "Classes/view/map/MapGrid.h"
#include "tavixsupport/ui/tilemap/KxTMXObjectGroupEx.h"

/// Effects that stay on cells of the ground: those of a scene's effect row, or of one object group of its tile map.
class cMapEffectNode : public engine::Node {
public:
    static cMapEffectNode* Create(const MapGrid& grid) { return engine::create<cMapEffectNode>(grid); }
    bool init(const MapGrid& grid);

    void AddEffect(const MapEffectRow& row);
    /// Plays the objects of type "frameani", whose coordinates are cells.
    void AddEffect(const nsTavixsuport::KxTMXObjectGroupEx& group);

private:
    void AddEffect(const std::string& name, engine::Point position);

    MapGrid m_grid;
};
