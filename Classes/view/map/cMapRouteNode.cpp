/*
 * Lays one stone picture on each route cell that is ahead or already walked, all drawn from a
 * single sheet through a sprite batch. `UpdateRoute` clears and relays them from the map logic,
 * and each stone's tag is its cell index, by which `DealMissRoute` removes it.
 */
#include "Classes/view/map/cMapRouteNode.h"

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"

namespace {

constexpr uint32_t kAtlasColumns = 5;

engine::Rect stoneOf(strRouteNodeInfo node) {
    // Types count from 1, the sheet from 0: type 7 becomes number 6, column 1 of row 1.
    const uint32_t number = node.type - 1;
    const auto [width, height] = MapGrid::kTileSize;
    return {number % kAtlasColumns * width, number / kAtlasColumns * height, width, height};
}

}  // namespace

bool cMapRouteNode::init(const MapGrid& grid) {
    m_grid = grid;
    m_stones = engine::SpriteBatch::create(g_GetMapUIName("route_bg.png"));
    if (m_stones) addChild(m_stones);
    return m_stones;
}

void cMapRouteNode::UpdateRoute() {
    const cMapLogic& map = *cMapLogic::GetInstance();
    if (map.currentScene() == mapId::kNone) return;
    m_stones->removeAllChildren();
    for (const eRouteType type : {eRouteType::Ahead, eRouteType::Walked}) {
        for (const auto& [index, node] : map.route().cells(type)) {
            engine::Sprite* stone = engine::Sprite::createWithTexture(m_stones->texture(), stoneOf(node));
            stone->setAnchor({0, 0});
            stone->setPosition(m_grid.cornerOf(map.mapInfo().cellAt(index)));
            m_stones->addChild(stone, 0, index);
        }
    }
}
