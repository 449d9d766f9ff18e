/*
 * Converts each fitting object's cell into a point on the ground and plays its named effect there
 * through the inherited AddEffect.
 */
#include "Classes/view/map/cMapEffectObjectNode.h"

#include "common/text/StringUtils.h"

using engine::Point;

bool cMapEffectObjectNode::init(const nsTavixsuport::KxTMXObjectGroupEx& group, const MapGrid& grid) {
    for (const nsTavixsuport::TMXObject& object : group.objects) {
        if (object["type"] != "frameani" || object["x"].empty() || object["y"].empty()) continue;
        const Point cell{nsCommon::StringToInt(object["x"]), nsCommon::StringToInt(object["y"])};
        // The lowest tip raised by one tile height is the tile's top tip.
        AddEffect(object["name"], grid.footOf(cell) + Point{0, MapGrid::kTileSize.height});
    }
    return true;
}
