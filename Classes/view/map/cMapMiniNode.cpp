/*
 * Draws the route's cells and the markers of what lies on them in two sprite batches, scaled to
 * fit the scene into a panel. UpdateIni must run first for each scene, as it loads both pictures
 * and sets the scale; UpdateRoute then fills the batches from the map logic. During the walk
 * MoveTo, RemoveObject and DealMissRoute change single sprites, which they find by tag or through
 * m_hero. If either picture fails to load, both batches are null and these methods do nothing.
 */
#include "Classes/view/map/cMapMiniNode.h"

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Tags.h"
#include "common/text/StringFormat.h"
#include "engine/control/Menu.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

namespace {

constexpr Rect kPanel{0, 300, 640, 500};
/// This many columns and rows of a scene are only the land around its route.
constexpr uint32_t kBorderCells = 20;
constexpr Rect kCellPicture{{0, 0}, MapGrid::kTileSize};
constexpr Rect kMissedCellPicture{{MapGrid::kTileSize.width, 0}, MapGrid::kTileSize};
/// Keeps the tags of objects apart from those of the start and the end, whatever the size of the scene.
constexpr int kObjectTags = 1 << 16;
constexpr Size kTitleBox{300, 80};
constexpr float kTitleFontSize = 30;

engine::Node* addShade(engine::Node& parent, const Rect& area) {
    engine::NineSlice* shade = engine::NineSlice::create(g_GetUICommonName("background_0.png"));
    if (!shade) return nullptr;
    shade->setAnchor({0, 0});
    shade->setPosition(area.origin);
    shade->setPreferredSize(area.size);
    parent.addChild(shade);
    return shade;
}

float lengthToFit(uint32_t cells, float cellLength) {
    // Of 50 cells, 30 count, and at a length of 64 they need 1920. A scene of 20 cells or fewer
    // counts in full, which also keeps the unsigned subtraction from wrapping, and zero cells
    // count as one, so the caller never divides by zero.
    return static_cast<float>(cells > kBorderCells ? cells - kBorderCells : std::max(cells, 1u)) * cellLength;
}

}  // namespace

bool cMapMiniNode::init() {
    engine::log("cMapMiniNode::Init() g_cnBorder=%d", static_cast<int>(kBorderCells));
    addShade(*this, {{}, cSceneEx::kContentSize});
    m_panel = addShade(*this, kPanel);
    setTouchPriority(engine::Menu::kTouchPriority);
    setTouchEnabled(true);
    // Without the panel init fails, since UpdateIni and addTitle put their nodes into it.
    return m_panel;
}

bool cMapMiniNode::UpdateIni(const MapGrid& grid) {
    m_grid = grid;
    m_panel->removeAllChildren();
    engine::SpriteFrameCache::instance().addSheet(g_GetMapUIName("minimap.plist"));
    m_cells = engine::SpriteBatch::create(g_GetMapUIName("route_mini.png"));
    m_markers = engine::SpriteBatch::create(g_GetMapUIName("minimap.png"));
    if (!m_cells || !m_markers) {
        // Both or none, so that a check of either one serves for both.
        m_cells = m_markers = nullptr;
        return false;
    }

    const auto [columns, rows] = cMapLogic::GetInstance()->mapInfo();
    const auto [tileWidth, tileHeight] = MapGrid::kTileSize;
    // The tighter side decides: 50 columns give 640 / 1920 = 0.33 and 50 rows give 500 / 960 =
    // 0.52, so the scale is 0.33.
    const float scale = std::min(kPanel.size.width / lengthToFit(columns, tileWidth),
                                 kPanel.size.height / lengthToFit(rows, tileHeight));
    // Only the cells shrink. The markers keep their size, so addMarker scales their positions
    // instead.
    m_cells->setScale(scale);
    for (Node* batch : {m_cells.get(), m_markers.get()}) {
        // Puts the middle of the whole map, border included, on the middle of the panel; the
        // border may reach past its edges.
        batch->setPosition(kPanel.size.center() - Size{columns * tileWidth, rows * tileHeight}.center() * scale);
        m_panel->addChild(batch);
    }
    addTitle();
    return true;
}

void cMapMiniNode::addTitle() {
    const uint32_t scene = cMapLogic::GetInstance()->currentScene();
    const auto stage = MapStageRow::find(MapIds::GetStageId(scene));
    if (!stage) return;
    auto* title = engine::Label::create(nsCommon::StringFormat("%s %d", stage->name, MapIds::GetChildSceneId(scene)),
                                        kGameFont, kTitleFontSize, kTitleBox, engine::HorizontalAlign::Center,
                                        engine::VerticalAlign::Center);
    title->setPosition(kPanel.size.width / 2, kPanel.size.height - kTitleBox.height / 2);
    m_panel->addChild(title);
}

void cMapMiniNode::UpdateRoute() {
    const cMapLogic& map = *cMapLogic::GetInstance();
    if (!m_cells || map.currentScene() == mapId::kNone) return;
    m_cells->removeAllChildren();
    m_markers->removeAllChildren();

    for (const eRouteType type : {eRouteType::Ahead, eRouteType::Walked, eRouteType::Missed}) {
        for (const auto& [index, node] : map.route().cells(type)) {
            Sprite* cell = Sprite::createWithTexture(m_cells->texture(),
                                                     type == eRouteType::Missed ? kMissedCellPicture : kCellPicture);
            // On the tile's centre, where the markers stand: on its corner the route would lie half a tile aside.
            cell->setPosition(m_grid.centerOf(map.mapInfo().cellAt(index)));
            // The index as a tag lets DealMissRoute find the cell.
            m_cells->addChild(cell, 0, index);
            if (node.type == strRouteNodeInfo::kStart) addMarker(Marker::Start, index, index);
            if (node.type == strRouteNodeInfo::kEnd) addMarker(Marker::End, index, index);
        }
    }
    // Treasures and roles share one tag per cell, by which RemoveObject finds either.
    for (const auto& [index, treasure] : map.objects().objects(eObjectType::Treasure)) {
        addMarker(Marker::Treasure, index, g_TagOfId(kObjectTags, index));
    }
    for (const auto& [index, role] : map.objects().objects(eObjectType::Role)) {
        addMarker(role.isBoss() ? Marker::Boss : Marker::Enemy, index, g_TagOfId(kObjectTags, index));
    }
    // Added last, so that the hero is drawn over the other markers.
    m_hero = addMarker(Marker::Hero, map.mapInfo().GetIndex(map.position()), kDefaultTag);
    // Stands with its bottom edge on the cell's centre.
    if (m_hero) m_hero->setAnchor({0.5f, 0});
}

Sprite* cMapMiniNode::addMarker(Marker marker, int index, int tag) {
    Sprite* sprite = Sprite::createWithFrameName(nsCommon::StringFormat("%d.png", marker));
    if (!sprite) return nullptr;
    sprite->setPosition(m_grid.centerOf(cMapLogic::GetInstance()->mapInfo().cellAt(index)) * m_cells->scale());
    m_markers->addChild(sprite, 1, tag);
    return sprite;
}

void cMapMiniNode::MoveTo(Point cell) {
    if (m_hero && m_cells) m_hero->setPosition(m_grid.centerOf(cell) * m_cells->scale());
}

void cMapMiniNode::RemoveObject(int index) {
    if (m_markers) m_markers->removeChildByTag(g_TagOfId(kObjectTags, index));
}

void cMapMiniNode::DealMissRoute(int index) {
    // The missed picture is the next tile in the same texture, so the sprite can stay where it is
    // and keep its tag.
    if (Sprite* cell = m_cells ? m_cells->childByTag<Sprite>(index) : nullptr) cell->setTextureRect(kMissedCellPicture);
}
