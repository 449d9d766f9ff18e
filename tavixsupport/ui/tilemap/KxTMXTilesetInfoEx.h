#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "tavixsupport/ui/tilemap/TMXTypes.h"

namespace nsTavixsuport {

/// Describes one tileset of a map: its picture and how the picture is cut into tiles.
struct KxTMXTilesetInfoEx : engine::Object {
    std::string name;
    uint32_t firstGid = 0;
    engine::Size tileSize;
    unsigned spacing = 0;
    unsigned margin = 0;
    std::string sourceImage;
    std::string sourceFile;  ///< Name of the external tileset file; empty for a tileset written inside the map.
    engine::Size imageSize;  ///< Known only once a layer has loaded the picture.
    engine::Point tileOffset;

    /// Where a tile lies in the picture, y counted from the top. Empty for an id that comes before this tileset.
    engine::Rect rectForGID(uint32_t gid) const;
};

}  // namespace nsTavixsuport
