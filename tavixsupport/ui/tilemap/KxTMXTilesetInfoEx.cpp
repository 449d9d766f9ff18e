/*
 * Computes where a tile id lies in the grid of a tileset picture.
 */
#include "tavixsupport/ui/tilemap/KxTMXTilesetInfoEx.h"

#include <cmath>

namespace nsTavixsuport {

engine::Rect KxTMXTilesetInfoEx::rectForGID(uint32_t gid) const {
    const uint32_t id = gid & kTMXGidMask;
    if (id < firstGid || tileSize.width < 1 || tileSize.height < 1) return {};

    const auto gap = static_cast<float>(spacing);
    const auto border = static_cast<float>(margin);
    // The last column has no gap after it, hence the added one. Width 100, border 2, gap 1 and
    // tiles of 32 give 97 / 33, so 2 columns; the fourth tile then starts at (35, 35).
    const float columnsThatFit = std::floor((imageSize.width - 2 * border + gap) / (tileSize.width + gap));
    if (columnsThatFit < 1) return {};

    const auto columns = static_cast<uint32_t>(columnsThatFit);
    const uint32_t column = (id - firstGid) % columns;
    const uint32_t row = (id - firstGid) / columns;
    return {static_cast<float>(column) * (tileSize.width + gap) + border,
            static_cast<float>(row) * (tileSize.height + gap) + border, tileSize.width, tileSize.height};
}

}  // namespace nsTavixsuport
