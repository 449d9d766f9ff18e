/*
 * Passes the map logic's changes on to the ground's nodes, the mini map and the HUD, and moves the
 * ground so that the hero stays in view. init makes the HUD and the mini map, while
 * EnterToUpdateMapLayer replaces the ground with its route, arrows, figures and effects. m_ground
 * is set only after populate succeeds, so the methods test it before they use those nodes. The
 * scene's own effects follow through OnSuccess once they are loaded.
 */
#include "Classes/view/map/cMapLayer.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/common/cLoadSprite.h"
#include "Classes/view/map/MapCamera.h"
#include "Classes/view/map/cMapArrowNode.h"
#include "Classes/view/map/cMapEffectObjectNode.h"
#include "Classes/view/map/cMapMiniNode.h"
#include "Classes/view/map/cMapObjectNode.h"
#include "Classes/view/map/cMapRouteNode.h"
#include "Classes/view/map/cMapUINode.h"
#include "Classes/view/pvp/SelectPVPLayer.h"
#include "common/text/StringFormat.h"
#include "common/text/StringUtils.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"

using engine::Point;
using engine::Size;
using nsTavixsuport::KxTMXLayerEx;
using nsTavixsuport::KxTMXTiledMapEx;

namespace {

/// The part of the screen that the HUD leaves free.
constexpr engine::Rect kGroundArea{0, 200, 640, 670};
constexpr float kGroundScale = cMapLogic::GetScaleGround();
constexpr float kBackgroundScale = 1.485f;
/// From a tile's corner to the body of the hero who stands on it.
constexpr Point kLookOffset{32, 52};
constexpr int kOverlayZOrder = 1;
constexpr unsigned kAfterBattleStep = 1;

}  // namespace

cMapLayer::cMapLayer() = default;

cMapLayer::~cMapLayer() {
    // The load started in UpdateIni was given this layer as its delegate and could otherwise
    // answer to a destroyed object.
    cMapLogic::GetInstance()->MapLoadDelUseLoadDelegate(this);
}

bool cMapLayer::init() {
    m_hud = cMapUINode::Create(*this);
    m_miniMap = cMapMiniNode::Create();
    if (!m_hud || !m_miniMap) return false;

    addChild(m_hud, kOverlayZOrder);
    g_ShowGuide(m_hud, guide::kFight, kAfterBattleStep);
    // The strip puts a card higher or lower by the team's formation, which the guide's table cannot know.
    if (const engine::Rect card = m_hud->stripPlaceOf(guide::kTaughtColumn); !card.size.isEmpty())
        cNewbieGuideLogic::getInstance()->UpdateGuideRect(guide::kSwapOnMap, guide::key(guide::kSwapOnMap), card);
    // Comes after the rectangle is corrected, so the guide opens on the card's real place.
    g_ShowGuide(m_hud, guide::kSwapOnMap);
    m_miniMap->setVisible(false);
    m_miniMap->onClose({this, &cMapLayer::SwitchMiniMap});
    addChild(m_miniMap, kOverlayZOrder);
    return true;
}

// Building

bool cMapLayer::EnterToUpdateMapLayer(const std::string& groundFile) {
    if (!UpdateIni(groundFile)) return false;
    UpdateMapLayer();
    return true;
}

bool cMapLayer::UpdateIni(const std::string& groundFile) {
    // Added before the ground, at the same order, so it is drawn behind it.
    addBackground();
    // Cleared before the new map is tried, so that a failure leaves m_ground null and not pointing
    // to the old scene.
    if (m_ground) std::exchange(m_ground, nullptr)->removeFromParent();
    KxTMXTiledMapEx* ground = KxTMXTiledMapEx::create(groundFile);
    if (!ground || !populate(*ground)) return false;

    m_ground = ground;
    m_ground->setScale(kGroundScale);
    m_ground->SetClippingToBounds(true);
    m_ground->SetClipRect({toWorldSpace(kGroundArea.origin), kGroundArea.size});
    addChild(m_ground);
    m_miniMap->UpdateIni(m_grid);
    m_hud->UpdateIni();
    SetGroundPos({0, 0}, false);

    cMapLogic* map = cMapLogic::GetInstance();
    // Requested last: even if the answer comes at once, OnSuccess finds m_ground and m_effects in
    // place.
    map->MapLoad(eMapLoadType::Effect, map->currentScene(), this);
    return true;
}

void cMapLayer::addBackground() {
    const auto stage = MapStageRow::find(MapIds::GetStageId(cMapLogic::GetInstance()->currentScene()));
    if (!stage || stage->mapBackground < 0) return;
    auto* picture = cLoadSprite::Create(g_GetMapUIName(nsCommon::StringFormat("state%d_bg.png", stage->mapBackground)));
    if (!picture) return;
    picture->setAnchor({0, 0});
    picture->setPosition(kGroundArea.origin);
    picture->setScale(kBackgroundScale);
    addChild(picture);
}

/// Puts the route, the figures and the effects among the ground's layers, just below the one that masks them, and
/// stands the mask's tiles among the figures.
bool cMapLayer::populate(KxTMXTiledMapEx& ground) {
    m_grid = MapGrid(ground.layerNamed("ground0"));
    m_route = cMapRouteNode::Create(m_grid);
    m_arrows = cMapArrowNode::Create(m_grid);
    m_objects = cMapObjectNode::Create(m_grid);
    m_effects = cMapEffectNode::Create();
    if (!m_route || !m_arrows || !m_objects) return false;

    KxTMXLayerEx* mask = ground.layerNamed("mask0");
    // A mask at order 5 puts the nodes at 4, and the order never falls below 0. Nodes that share
    // it are drawn as they are added: route, arrows, figures and, last, the scene's effects.
    const int zOrder = mask ? std::max(0, mask->zOrder() - 1) : ground.childCount();
    ground.addChild(m_route, zOrder);
    ground.addChild(m_arrows, zOrder);
    ground.addChild(m_objects, zOrder);
    // Drawn as one layer over the figures, the mask's tufts would also cover a figure that stands in front of them.
    if (mask) m_objects->StandAmongFigures(*mask);
    for (const auto& group : ground.objectGroups()) {
        // A group can name its own order as a property; without one it takes the child count,
        // which rises with each node added.
        const std::string* order = group->propertyNamed("order");
        ground.addChild(cMapEffectObjectNode::Create(*group, m_grid),
                        order ? nsCommon::StringToInt(*order) : ground.childCount());
    }
    ground.addChild(m_effects, zOrder);
    return true;
}

bool cMapLayer::OnSuccess(cLoadDelegate*, const nsTavixsuport::strResInfo&) {
    const auto row = MapEffectRow::find(cMapLogic::GetInstance()->currentScene());
    if (!row || !m_ground) return false;
    m_effects->AddEffect(*row, m_grid);
    g_PlayEffectAtRunNode(row->hud, m_hud);
    return true;
}

// Following the walk

void cMapLayer::UpdateMapLayer() {
    if (!m_ground) return;
    const cMapLogic& map = *cMapLogic::GetInstance();
    m_objects->UpdateObject();
    m_route->UpdateRoute();
    m_miniMap->UpdateRoute();
    // A full redraw puts the camera on the hero at once; only MoveTo lets it glide.
    UpdateLookPos(map.position(), false);
    UpdateArrow(map.position(), map.route().exits());
}

void cMapLayer::MoveTo(Point cell) {
    if (!m_ground) return;
    m_objects->MoveTo(cell);
    // They stay hidden during the hop, until UpdateArrow shows the exits of a cell again.
    m_arrows->ShowArrow(false);
    m_miniMap->MoveTo(cell);
    UpdateLookPos(cell, true);
}

void cMapLayer::UpdateLookPos(Point cell, bool animate) {
    // The free area in unscaled ground units: a scale of 2 would show 320 by 335 of them.
    const Size view = kGroundArea.size * (1 / kGroundScale);
    // Tiles become the same units, 50 by 50 tiles giving 3200 by 1600.
    const Size mapSize{m_ground->mapSize().width * MapGrid::kTileSize.width,
                       m_ground->mapSize().height * MapGrid::kTileSize.height};
    const Point look = AdjustPos(m_grid.cornerOf(cell) + kLookOffset, mapSize, view);
    // Shifts the ground so that the look point meets the middle of the area. With a scale of 2, a
    // look point of (500, 400) gives (160 - 500, 167.5 - 400) * 2 = (-680, -465), and SetGroundPos
    // adds the area's origin to reach (-680, -265).
    SetGroundPos((view.center() - look) * kGroundScale, animate);
}

void cMapLayer::SetGroundPos(Point offset, bool animate) {
    // On whole points, or seams would show between the tiles.
    const Point exact = kGroundArea.origin + offset;
    // Cuts towards zero, so -12.7 becomes -12.
    const Point position{std::trunc(exact.x), std::trunc(exact.y)};

    // A glide still running would go on pulling the ground away from its new position.
    m_ground->stopAllActions();
    if (animate) {
        // Lasts as long as the figure's hop, so that camera and hero arrive together.
        m_ground->runAction(engine::actions::moveTo(cMapObjectNode::kHopSeconds, position));
    } else {
        m_ground->setPosition(position);
    }
}

void cMapLayer::UpdateArrow(Point cell, uint32_t exits) {
    if (!m_ground) return;
    m_arrows->UpdateArrow(cell, exits);
    // Asks the logic's route rather than counting `exits`, so the route must be up to date before
    // this call.
    m_hud->ChangeUISel(cMapLogic::GetInstance()->route().GetRouteDirCout() > 1);
}

eRouteDir cMapLayer::GetSelRouteDir() const {
    return m_ground ? m_arrows->selectedDir() : eRouteDir::None;
}

void cMapLayer::UpdateSelRouteDir(eRouteDir dir) {
    if (m_ground) m_arrows->UpdateSelArrowDir(dir);
}

void cMapLayer::RemoveObject(int index) {
    if (m_ground) m_objects->RemoveObject(index);
    m_miniMap->RemoveObject(index);
}

void cMapLayer::DealMissRoute(int index) {
    if (m_ground) m_route->DealMissRoute(index);
    m_miniMap->DealMissRoute(index);
}

void cMapLayer::SwitchMiniMap() {
    m_miniMap->setVisible(!m_miniMap->isVisible());
    // Read after the toggle: opening the mini map turns the arrows off, closing it turns them on.
    if (m_ground) m_arrows->SetEnableTouche(!m_miniMap->isVisible());
}

Point cMapLayer::GetMapTilePositionAt(Point cell) const {
    return m_ground ? m_grid.cornerOf(cell) : Point{};
}

Point cMapLayer::GetMapTileCoordinateAt(Point position) const {
    return m_ground ? m_grid.cellUnder(position) : Point{};
}

Size cMapLayer::GetMapTileSize() const {
    return m_ground ? m_ground->tileSize() : Size{};
}

Size cMapLayer::GetMapSize() const {
    return m_ground ? m_ground->mapSize() : Size{};
}

// The HUD

bool cMapLayer::PlayUIAni(int value, MapGain gain) {
    engine::Rect box;
    if (!m_ground || !m_objects->GetMainObjectInfo(box.origin, box.size)) return false;
    // The gain starts from the middle of the figure's top edge, converted into the HUD's own
    // coordinates.
    m_hud->PlayUIAni(m_hud->toNodeSpace({box.center().x, box.maxY()}), value, gain);
    return true;
}

bool cMapLayer::PlayUIMagic(const std::string& name) {
    return m_hud->PlayMagic(name);
}

void cMapLayer::ActiveUIUpdate() {
    // Only sets a mark, so several changes before the next refreshHud cost a single redraw.
    m_hud->markForRedraw();
}

void cMapLayer::AcceptServiceUpdate() {
    m_hud->AcceptServiceUpdate();
}

void cMapLayer::UpdateUIValue() {
    m_hud->UpdateValue();
}

void cMapLayer::refreshHud() {
    m_hud->redrawIfMarked();
}

void cMapLayer::DealPVPShow() {
    if (!PvPLogic::getInstance()->isValid()) return;
    const bool inContest = cActivityLogic::getInstance()->IsActivityPVPValid();
    cActivityViewManager::getInstance()->PlayTextEffect(
        g_Text(inContest ? "activity_texteffect_ActivityPVP" : "activity_texteffect_PVP"),
        {this, &cMapLayer::PVPEffectCallBack});
    ActiveUIUpdate();
}

void cMapLayer::PVPEffectCallBack() {
    // Checked again because the layer may have left its parent, or the meeting lapsed, while the
    // text effect played.
    if (!parent() || !PvPLogic::getInstance()->isValid()) return;
    if (Node* choice = SelectPVPLayer::create()) parent()->addChild(choice);
}
