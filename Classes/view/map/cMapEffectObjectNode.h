#pragma once

#include "Classes/view/map/cMapEffectNode.h"
#include "tavixsupport/ui/tilemap/KxTMXObjectGroupEx.h"

/// The effects of one object group of the ground map: its objects of type "frameani", whose coordinates are cells.
class cMapEffectObjectNode : public cMapEffectNode {
public:
    static cMapEffectObjectNode* Create(const nsTavixsuport::KxTMXObjectGroupEx& group, const MapGrid& grid) {
        return engine::create<cMapEffectObjectNode>(group, grid);
    }
    bool init(const nsTavixsuport::KxTMXObjectGroupEx& group, const MapGrid& grid);
};
