/*
 * Draws what stands on the walking map in one node sorted by depth, with the hero's shadow beneath
 * it. `UpdateObject` rebuilds the treasures, enemies and hero from the map logic, while the tiles
 * handed over by `StandAmongFigures` stay. `MoveTo` animates a hop, and `onReach` reports the
 * landing to the map logic. Child tags tell the kinds apart: an object's index, or one of two
 * negative values for the hero and the tiles.
 */
#include "Classes/view/map/cMapObjectNode.h"

#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Sounds.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"

using engine::Node;
using engine::Point;

namespace {

constexpr uint32_t kEnemyPicture = 10000;
constexpr uint32_t kBossPicture = 10001;
constexpr int kFirstHeroPicture = 10001;
constexpr uint32_t kFirstBoxPicture = 3;
constexpr uint32_t kLastBoxPicture = 5;
constexpr int kHeroTag = -1;
constexpr int kTileTag = -2;
constexpr float kHopHeight = 50;
constexpr int kLandingSound = 1;

}  // namespace

bool cMapObjectNode::init(const MapGrid& grid) {
    m_grid = grid;
    m_shadow = engine::Sprite::create(g_GetMapUIName("shadow.png"));
    if (!m_shadow) return false;
    m_figures = Node::create();
    // The shadow goes in first, so figures at the same order are drawn over it.
    addChild(m_shadow);
    addChild(m_figures);
    return true;
}

void cMapObjectNode::StandAmongFigures(nsTavixsuport::KxTMXLayerEx& layer) {
    const auto [columns, rows] = layer.layerSize();
    for (int y = 0; y < static_cast<int>(rows); ++y) {
        for (int x = 0; x < static_cast<int>(columns); ++x) {
            // This reference keeps the tile alive between leaving the layer and joining
            // `m_figures`.
            const engine::Ref<engine::Sprite> tile = layer.tileAt({x, y});
            if (!tile) continue;
            // Out of the layer, which drew all of them over every figure; this also empties the cell.
            layer.removeChild(tile.get());
            tile->setPosition(tile->position() + layer.position());
            m_figures->addChild(tile.get(), MapGrid::depthOf({x, y}), kTileTag);
        }
    }
}

void cMapObjectNode::UpdateObject() {
    const cMapLogic& map = *cMapLogic::GetInstance();
    if (map.currentScene() == mapId::kNone) return;
    // Walks a copy, since removing children changes the list being walked. The old hero goes too
    // and is created anew below.
    for (const engine::Ref<Node>& child : std::vector(m_figures->children())) {
        if (child->tag() != kTileTag) m_figures->removeChild(child.get());
    }
    for (const auto& [index, treasure] : map.objects().objects(eObjectType::Treasure)) {
        // Icons 3 to 5 are boxes: icon 4 plays baoxiangfaguang2, icon 6 baoxiangfaguang1.
        const bool isBox = treasure.icon >= kFirstBoxPicture && treasure.icon <= kLastBoxPicture;
        Node* model = cCardSprite::Create(treasure.icon, eCardForm::TreasureModel);
        g_PlayEffectAtRunNode(isBox ? "baoxiangfaguang2" : "baoxiangfaguang1",
                              addFigure(model, map.mapInfo().cellAt(index), index));
    }
    for (const auto& [index, role] : map.objects().objects(eObjectType::Role)) {
        Node* enemy = cCardSprite::Create(role.isBoss() ? kBossPicture : kEnemyPicture, eCardForm::Enemy);
        g_PlayEffectWithActionAtRunNode(role.isBoss() ? "bossqizi" : "putongqizi",
                                        addFigure(enemy, map.mapInfo().cellAt(index), index), {}, {}, nullptr, false);
    }
    m_heroCell = map.position();
    m_hero = addFigure(cCardSprite::Create(cMapLogic::GetMainCardIconID(), eCardForm::MapFigure), m_heroCell, kHeroTag);
    m_shadow->setPosition(m_grid.centerOf(map.position()));
}

Node* cMapObjectNode::addFigure(Node* figure, Point cell, int tag) {
    if (!figure) return nullptr;
    // Figures keep their own size on the enlarged ground.
    figure->setScale(1 / cMapLogic::GetScaleGround());
    figure->setAnchor({0.5f, 0});
    figure->setPosition(m_grid.footOf(cell));
    m_figures->addChild(figure, MapGrid::depthOf(cell), tag);
    return figure;
}

void cMapObjectNode::RemoveObject(int index) {
    if (index != kHeroTag) m_figures->removeChildByTag(index);
}

bool cMapObjectNode::GetMainObjectInfo(engine::Point& corner, engine::Size& size) const {
    if (!m_hero) return false;
    const engine::Rect box = m_hero->worldBoundingBox();
    corner = box.origin;
    size = box.size;
    return true;
}

void cMapObjectNode::MoveTo(Point cell) {
    using namespace engine::actions;
    if (!m_hero) return;
    const Point target = m_grid.footOf(cell);
    // Halfway between start and target, raised by 50: a hop from (0, 0) to (100, 40) peaks at (50,
    // 70).
    const Point peak = (m_hero->position() + target) / 2 + Point{0, kHopHeight};
    // Also drops the `onReach` call of an unfinished hop, so an interrupted hop reports no
    // landing.
    m_hero->stopAllActions();
    m_shadow->stopAllActions();
    // In flight the hero counts as standing on the nearer of the two cells, and from its landing on the new one.
    m_hero->setZOrder(std::max(MapGrid::depthOf(m_heroCell), MapGrid::depthOf(cell)));
    // Changed only after the depth above has used the old cell; `onReach` reads the new one.
    m_heroCell = cell;
    m_hero->runAction(sequence(
        {moveTo(kHopSeconds / 2, peak), moveTo(kHopSeconds / 2, target), call({this, &cMapObjectNode::onReach})}));
    // Icon 10003 plays heroaction2. The 64-bit subtraction keeps an icon below 10001 from wrapping
    // round.
    g_PlayEffectAtRunNode("heroaction" + std::to_string(int64_t{g_GetPlayerHeroIcon()} - kFirstHeroPicture), m_hero);
    // The shadow slides straight along the ground in the time the hero's two half hops take.
    m_shadow->runAction(moveTo(kHopSeconds, m_grid.centerOf(cell)));
}

void cMapObjectNode::onReach() {
    m_hero->setZOrder(MapGrid::depthOf(m_heroCell));
    g_PlaySoundUI(kLandingSound);
    cMapLogic::GetInstance()->AvtiveViewReach();
}
