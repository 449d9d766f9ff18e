#include "Classes/view/map/cMapEffectNode.h"

#include "Classes/util/Effects.h"
#include "common/text/StringUtils.h"

using engine::Point;

bool cMapEffectNode::init(const MapGrid& grid) {
    m_grid = grid;
    return true;
}

void cMapEffectNode::AddEffect(const MapEffectRow& row) {
    for (const auto& [cell, effect] : row.ground) AddEffect(effect, m_grid.cornerOf(cell));
}

void cMapEffectNode::AddEffect(const nsTavixsuport::KxTMXObjectGroupEx& group) {
    for (const nsTavixsuport::TMXObject& object : group.objects) {
        if (object["type"] != "frameani" || object["x"].empty() || object["y"].empty()) continue;
        const Point cell{nsCommon::StringToInt(object["x"]), nsCommon::StringToInt(object["y"])};
        AddEffect(object["name"], m_grid.footOf(cell) + Point{0, MapGrid::kTileSize.height});
    }
}

void cMapEffectNode::AddEffect(const std::string& name, Point position) {
    Node* spot = Node::create();
    spot->setPosition(position);
    addChild(spot);
    g_PlayEffectAtRunNode(name, spot);
}
