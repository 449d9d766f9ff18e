#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "tavixsupport/ui/tilemap/TMXTypes.h"

namespace nsTavixsuport {

/// Describes one tile layer of a map, as read from the file.
struct KxTMXLayerInfoEx : engine::Object {
    std::string name;
    engine::Size layerSize;       ///< In tiles.
    std::vector<uint32_t> tiles;  ///< Row by row from the top; empty when the data could not be decoded.
    bool ownTiles = true;         ///< False once a layer node has taken the tiles over.
    uint32_t minGid = 100000;
    uint32_t maxGid = 0;
    bool visible = true;
    uint8_t opacity = 255;
    engine::Point offset;  ///< In tiles.
    TMXProperties properties;
};

}  // namespace nsTavixsuport
