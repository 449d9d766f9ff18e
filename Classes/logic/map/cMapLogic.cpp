// The map logic's life, and how scenes are opened and left.

#include "Classes/logic/map/cMapLogic.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/map/MapTables.h"
#include "Classes/logic/map/cMapLoad.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/ErrorLog.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/scene/cMapScene.h"
#include "common/table/iTableManager.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using mapId::kNone;

namespace {

constexpr float kFadeSeconds = 1;

// kNone stands both for a scene without a successor and for one whose row is not in the table.
uint32_t GetNextSceneID(uint32_t scene) {
    const auto row = MapSceneRow::find(scene);
    return row ? row->next : kNone;
}

}  // namespace

cMapLogic* cMapLogic::GetInstance() {
    return &engine::renewable<cMapLogic>();
}

cMapLogic::cMapLogic() : m_loader(engine::make<cMapLoad>()) {
    engine::Scheduler::instance().schedule({this, &cMapLogic::update});
}

cMapLogic::~cMapLogic() = default;

void cMapLogic::DealLoginData(Json map) {
    // Assigned directly, not through SetUnLockSceneId, which would ignore kNone and leave the
    // scene of an earlier login in place.
    m_unlockedScene = map["mapId"].id(kNone);
    m_openMap = map["openMapId"].id(kNone);
}

// Forgets the walk but not what is unlocked. With `forgetOpenMap` false, m_openMap survives and
// resumeOrChoose can reopen that scene; m_currentScene is reset either way, so RequestChangeMap
// asks the server again.
void cMapLogic::ClearData(bool forgetOpenMap) {
    m_currentScene = m_nextScene = m_pendingScene = m_returnPoint = kNone;
    if (forgetOpenMap) m_openMap = kNone;
    m_redBoxes = m_goldBoxes = m_holds = 0;
    m_passAfterTalk = {};
    m_battleAfterTalk = m_battleDeferred = m_battleOnEntry = false;
    m_objects.Clear();
    m_route.Clear();
}

void cMapLogic::ReleaseData() {
    ClearData(true);
    engine::Scheduler::instance().unscheduleAll(this);
    m_scene.reset();
    m_layer.reset();
    m_loader->abandon();
}

// Steps the walk, then completes a scene that is still loading; that part stands outside the first
// condition because a scene can be pending while no map is ready. The music comes last, as
// finishPendingLoad may have changed the current scene.
void cMapLogic::update() {
    if (IsReady() && !m_atEnd) {
        step();
        if (m_layer) m_layer->refreshHud();
        DealTriggerFight();
    }
    if (m_pendingScene != kNone) finishPendingLoad();
    updateMusic();
}

void cMapLogic::updateMusic() {
    // Scene 0x10103 belongs to stage 0x101 and gets the battle music, while kNone counts as
    // normal. The exchange restarts the music on a change alone.
    const bool normal = !isTutorialScene(m_currentScene);
    if (std::exchange(m_normalMusic, normal) != normal) g_PlaySoundBG(normal ? music::kMap : music::kBattle);
}

// Answers true when the handler may use the message. A parsed refusal of a map change, a move or a
// choice of direction also raises the box that leads out of the map, and after a refused move the
// stamina and energy are fetched again.
bool cMapLogic::acceptReply(const Reply& reply, Request request) {
    if (reply.okOrShowError()) {
        if (m_layer) m_layer->AcceptServiceUpdate();
        return true;
    }
    if (!reply.parsed()) return false;
    if (request == Request::ChangeMap || request == Request::Move || request == Request::SelDir) ExitMapErrorMsg();
    if (MainLogic* main = MainLogic::getInstance(); main && request == Request::Move) {
        main->loadPlayerStaminaAndEnergy(g_GetPlayerId());
    }
    return false;
}

void cMapLogic::reloadCards(Json msg) {
    for (const auto& [name, member] : msg.members()) {
        if (stCard* card = g_GetCardBag()->GetCardByID(member["playerCardId"].integer(-1))) card->LoadData(member);
    }
}

// The map scene

bool cMapLogic::GenerateMapScene(bool fade) {
    if (m_scene) return true;
    m_scene = cMapScene::Create();
    if (m_scene) engine::Director::instance().replaceScene(m_scene, fade ? kFadeSeconds : 0);
    return m_scene;
}

bool cMapLogic::AddNodeToMapScene(engine::Node* node) {
    if (!m_scene || !node) return false;
    m_scene->addChild(node);
    return true;
}

bool cMapLogic::SwitchMapNode(MapScreen screen, uint32_t id, bool dropTextures, bool withComic) {
    // The lock keeps the scene alive throughout the call, since m_scene by itself does not.
    const engine::Ref<cMapScene> scene = m_scene.lock();
    if (!scene || (screen == MapScreen::RaidSelection && !IsUnLockSectionId(id))) return false;
    const bool shown = scene->SwitchNode(screen, id, withComic);
    // Looked up anew after the switch, as the earlier walking layer may be gone. Unused textures
    // are dropped after it too, because before it the old screen would still be using its own.
    m_layer = dynamic_cast<cMapLayer*>(scene->GetChildNode(MapScreen::Walking));
    if (dropTextures) engine::TextureCache::instance().removeUnused();
    return shown;
}

void cMapLogic::OpenLoadNode() {
    if (m_scene) m_scene->OpenLoadNode();
}

void cMapLogic::CloseLoadNode() {
    if (m_scene) m_scene->CloseLoadNode();
}

void cMapLogic::ActiveViewUpdate() {
    if (m_layer) m_layer->ActiveUIUpdate();
}

void cMapLogic::PlayMagic(const std::string& name) {
    if (m_layer) m_layer->PlayUIMagic(name);
}

void cMapLogic::SwitchMiniMap() {
    if (m_layer) m_layer->SwitchMiniMap();
}

eRouteDir cMapLogic::GetMapViewSelRouteDir() const {
    return m_layer && IsReady() ? m_layer->GetSelRouteDir() : eRouteDir::None;
}

void cMapLogic::SetMapViewSelRouteDir(eRouteDir dir) {
    if (m_layer) m_layer->UpdateSelRouteDir(dir);
}

engine::Point cMapLogic::GetMapTilePositionAt(engine::Point cell) const {
    return m_layer && IsReady() ? m_layer->GetMapTilePositionAt(cell) : engine::Point{};
}

engine::Point cMapLogic::GetMapTileCoordinateAt(engine::Point position) const {
    return m_layer && IsReady() ? m_layer->GetMapTileCoordinateAt(position) : engine::Point{};
}

engine::Size cMapLogic::GetMapTileSize() const {
    return m_layer && IsReady() ? m_layer->GetMapTileSize() : engine::Size{};
}

engine::Size cMapLogic::GetMapSize() const {
    return m_layer && IsReady() ? m_layer->GetMapSize() : engine::Size{};
}

int cMapLogic::GetMainPlayerID() {
    return g_GetPlayerId();
}

const nsCommon::stProperty* cMapLogic::GetMapProperty(uint32_t table, std::string_view key) {
    const nsCommon::iPropertyTable* rows = nsCommon::GetTableManager()->GetPropertyTable(table);
    return rows ? rows->GetProperty(key) : nullptr;
}

const nsCommon::stProperty* cMapLogic::GetMapProperty(uint32_t table, unsigned index) {
    const nsCommon::iPropertyTable* rows = nsCommon::GetTableManager()->GetPropertyTable(table);
    return rows ? rows->GetProperty(index) : nullptr;
}

unsigned cMapLogic::GetMapPropertyCount(uint32_t table) {
    const nsCommon::iPropertyTable* rows = nsCommon::GetTableManager()->GetPropertyTable(table);
    return rows ? rows->GetPropertyCount() : 0;
}

const nsCommon::stProperty* cMapLogic::GetMapSceneProperty(std::string_view key) {
    return GetMapProperty(MapSceneRow::kTable, key);
}

int cMapLogic::GetMainCardIconID() {
    return g_GetPlayerHeroIcon();
}

bool cMapLogic::PlayActiveRewardData(Json reward, bool createLayer, const engine::Callback<>& onEnd,
                                     engine::Node* parent) {
    // The lambda holds its own copy of `onEnd`, because the reference may be gone when the reward
    // ends.
    return cRewardLogic::GetInstance()->UpdateRewardData(reward, createLayer, {this, [onEnd] { onEnd(); }}, nullptr,
                                                         parent ? parent : m_scene.get());
}

bool cMapLogic::MapLoad(eMapLoadType type, uint32_t id, nsTavixsuport::cLoadDelegate* delegate, bool withComic) {
    return m_loader->Ini(type, id, delegate, withComic);
}

void cMapLogic::MapLoadDelUseLoadDelegate(const nsTavixsuport::cLoadDelegate* delegate) {
    m_loader->DelUseLoadDelegate(delegate);
}

eMapLoadType cMapLogic::GetMapLoadType() const {
    return m_loader->type();
}

// Entering

bool cMapLogic::GoRisk(uint32_t scene, bool next, bool noFade, bool firstPass) {
    // With `next`, `scene` is the one just finished and the way leads onward from it; without, it
    // is the scene to open, or kNone to resume or choose.
    if (!GenerateMapScene(!noFade)) return false;
    m_nextScene = kNone;
    m_bReadyWalk = m_bWaitViewReach = m_bWaitServerCallBack = false;
    m_holds = 0;

    if (next) return scene != kNone && goOnFrom(scene, firstPass);
    // During the tutorial the caller's choice does not count: the open tutorial scene is resumed,
    // or else the unlocked one is opened.
    if (isTutorialScene(m_unlockedScene)) scene = isTutorialScene(m_openMap) ? m_openMap : m_unlockedScene;
    return resumeOrChoose(scene, false, false);
}

bool cMapLogic::goOnFrom(uint32_t finished, bool firstPass) {
    const uint32_t next = GetNextSceneID(finished);
    // kNone is tested first, since its stage, 0xFFFFFF, would pass for a change. From 0x10205 to
    // 0x10301 the stage changes, so unused textures may go, but the section does not, so no comic
    // is asked for.
    const bool stageChanged = next != kNone && GetStageId(next) != GetStageId(finished);
    if (firstPass && IsRequstActiveScene(m_unlockedScene)) cActivityLogic::getInstance()->RequestCurrentActivity();

    if (next != kNone && isTutorialScene(finished)) {
        // A team is chosen before the next tutorial scene, so that scene waits in m_nextScene and
        // no map is requested here.
        m_nextScene = next;
        return SwitchMapNode(MapScreen::TeamChoice, next, stageChanged);
    }
    return resumeOrChoose(kNone, stageChanged, firstPass && GetSectionId(next) != GetSectionId(finished));
}

// Picks in this order: the scene given, the map left open, then the selection screen at the
// activity's section or else at the furthest ordinary one. For a map, true means just that the
// change was started; ChangeMap settles the outcome.
bool cMapLogic::resumeOrChoose(uint32_t scene, bool dropTextures, bool withComic) {
    if (scene != kNone || m_openMap != kNone) {
        RequestChangeMap(scene != kNone ? scene : m_openMap);
        return true;
    }
    const uint32_t section = activitySection().value_or(GetSectionId(m_unlockedScene));
    return SwitchMapNode(MapScreen::RaidSelection, section, dropTextures, withComic);
}

std::optional<uint32_t> cMapLogic::activitySection() {
    const cActivityLogic* activities = cActivityLogic::getInstance();
    if (!activities->IsActivityMapValid()) return std::nullopt;
    return activities->GetCurrentActivity()->mapId;
}

void cMapLogic::RequestChangeMap(uint32_t scene) {
    constexpr int kWalkingMapType = 0;
    // A scene still loading from an earlier request must not open when its load ends.
    m_pendingScene = kNone;
    OpenLoadNode();
    // Tested before ClearData, which resets m_currentScene. The scene at hand is reopened without
    // asking the server, and the empty Json makes ChangeMap skip readMapInfo.
    if (scene == m_currentScene) return ChangeMap(scene, {});

    // Nothing of another scene, or of a failed attempt at this one, may be left on the new map.
    ClearData(false);
    GetPlayerCmd(eHttpServices::MapInfo, "getMapInfoByMapId")
        ->AddParam(static_cast<int>(scene))
        ->Submit(ComposeTag(eHttpServices::MapInfo, Request::ChangeMap,
                            nsCommon::StringFormat("%d_%d", kWalkingMapType, scene)),
                 {this, [this, scene](const Reply& reply) { DealChangeMap(reply, scene); }});
}

void cMapLogic::DealChangeMap(const Reply& reply, uint32_t scene) {
    if (!acceptReply(reply, Request::ChangeMap) || !reply.msg().exists()) return;
    if (const Json pvp = reply.msg()["pvp"]; pvp.isObject()) PvPLogic::getInstance()->handlePVPData(pvp);
    ChangeMap(scene, reply.msg());
}

void cMapLogic::ChangeMap(uint32_t scene, Json info) {
    m_route.Init();
    m_objects.Init();
    if (info.isObject()) readMapInfo(info);
    // True also while the scene is still loading; a load that fails later is dealt with by
    // finishPendingLoad.
    const bool opened = showAndLoad(scene);
    engine::log("cMapLogic::ChangeMap return: %d", opened);
    if (opened) return;
    g_PrintLog("ChangeMap error");
    ErrorToJumpMain();
}

void cMapLogic::readMapInfo(Json info) {
    if (const Json size = info["size"]; size.isObject()) m_mapInfo = {size["x"].id(), size["y"].id()};
    m_route.SetPathInfo(info["path"]);
    m_objects.AddObject(info);
    info.read("redBox", m_redBoxes);
    info.read("goldBox", m_goldBoxes);
    // The mere presence of a battle counts; EnterMap starts it after updating the layer.
    m_battleOnEntry = info["event"]["battle"].exists();
}

// The walking screen comes first, so that m_layer is there for EnterMap. The load has no delegate,
// so its state is read instead: refused or done at once, the scene is entered with the rows at
// hand; failed, the answer is false; otherwise update watches it through m_pendingScene.
bool cMapLogic::showAndLoad(uint32_t scene) {
    if (!SwitchMapNode(MapScreen::Walking, scene)) return false;
    if (!MapLoad(eMapLoadType::Scene, scene, nullptr) || m_loader->state() == cMapLoad::State::Done) {
        return EnterMap(scene);
    }
    if (m_loader->state() == cMapLoad::State::Failed) return false;
    m_pendingScene = scene;
    return true;
}

void cMapLogic::finishPendingLoad() {
    if (m_loader->state() == cMapLoad::State::Done) {
        // The exchange empties m_pendingScene first, so the next update does not enter the scene
        // again.
        EnterMap(std::exchange(m_pendingScene, kNone));
    } else if (m_loader->state() == cMapLoad::State::Failed) {
        // Cleared here because JumpToMain can refuse while the hero is moving, and the toast would
        // then come again at the next update.
        m_pendingScene = kNone;
        ErrorToJumpMain();
    }
}

bool cMapLogic::EnterMap(uint32_t scene) {
    // For the scene already current, the configuration is still at hand. m_currentScene changes
    // after the row is found, so a missing row leaves it as it was.
    if (scene != m_currentScene) {
        const auto row = MapSceneRow::find(scene);
        if (!row) return false;
        m_config = row->config;
        m_mapInfo = {static_cast<uint32_t>(m_config.size.width), static_cast<uint32_t>(m_config.size.height)};
        m_currentScene = scene;
    }
    m_openMap = scene;
    if (!m_route.AddRouteInfo(g_GetMapRouteName(m_config.route))) return false;
    // The order counts: the route must have its file and its start before UpdateObjectData can ask
    // which cells lie behind.
    m_route.Start(m_config.start);
    m_objects.Start();
    UpdateObjectData();
    // Only now, or a lost battle would bring back every enemy that was beaten on an earlier visit.
    ClearRecord();
    m_atEnd = m_route.isAtEnd();

    if (m_layer) m_layer->EnterToUpdateMapLayer(g_GetMapGroundName(m_config.ground));
    if (std::exchange(m_battleOnEntry, false)) DealChildTriggerFight(scene);
    CloseLoadNode();
    cActivityLogic::getInstance()->DealWithEnterActivityMap();
    return true;
}

void cMapLogic::UpdateObjectData() {
    for (const eRouteType behind : {eRouteType::Walked, eRouteType::Missed}) {
        for (const auto& [index, node] : m_route.cells(behind)) m_objects.RemoveObject(index);
    }
}

// Leaving

bool cMapLogic::JumpToMain(bool force) {
    // Without `force` the jump is refused during a move, and the main scene is asked for just when
    // there is a map scene to leave. If it cannot be shown, nothing here changes. The walk's data
    // stays, so RequestChangeMap can reopen the same scene without the server; ExitMap clears that
    // data first.
    MainLogic* main = MainLogic::getInstance();
    if (!main || (!force && IsMoving())) return false;
    if ((force || m_scene) && !main->ShowMainSence(force)) return false;
    m_nextScene = m_pendingScene = kNone;
    m_scene.reset();
    m_layer.reset();
    return true;
}

void cMapLogic::ErrorToJumpMain() {
    g_ShowToast("Map_Error_Jump_Main");
    JumpToMain(false);
}

void cMapLogic::ExitMap(bool forgetOpenMap) {
    ClearData(forgetOpenMap);
    JumpToMain(true);
}

void cMapLogic::ExitMapErrorMsg() {
    cMessageBoxTip* box = m_scene ? cMessageBoxTip::create() : nullptr;
    if (!box) return;
    // Leaving with `false` keeps m_openMap, so the player can resume the scene with fresh data
    // from the server.
    box->SetInfo(g_Text("MapErrorMsgTip"), {this, [this] { ExitMap(false); }});
    m_scene->addChild(box, cMessageBoxTip::kZOrder);
}

void cMapLogic::RequestExitmap() {
    GetPlayerCmd(eHttpServices::MapInfo, "exitMap")
        ->AddParam(static_cast<int>(m_currentScene))
        ->Submit(ComposeTag(eHttpServices::MapInfo, Request::ExitMap), {this, &cMapLogic::DealExitmap});
}

void cMapLogic::DealExitmap(const Reply& reply) {
    if (!acceptReply(reply, Request::ExitMap)) return;
    RecoverFullHP();
    ExitMap(true);
    // Comes last, so that the server's values for the cards stand over those set by the steps
    // before.
    reloadCards(reply.msg());
}

// Unlocking

void cMapLogic::DealEndMap(Json unlockedScene) {
    if (!m_atEnd) return;
    // Has to be read before the next line replaces it: this keeps the unlocked scene from before
    // the end was reached, the activity's or the ordinary one, depending on where the current
    // scene belongs.
    m_returnPoint = IsReady() ? GetUnLockSceneID(!isBaseScene(m_currentScene)) : kNone;
    SetUnLockSceneId(unlockedScene.id());
}

bool cMapLogic::RequestActivityUnlockID(uint32_t stage) {
    // Until an answer sets it again, IsUnLockSceneId treats activity scenes as open.
    m_unlockedActivityScene = kNone;
    if (stage == kNone || isBaseStage(stage)) return false;
    return GetPlayerCmd(eHttpServices::MapInfo, "getActivityOpenMapId")
        ->AddParam(static_cast<int>(stage))
        ->Submit(ComposeTag(eHttpServices::MapInfo, Request::ActivityUnlockId, mapRowKey(stage)),
                 {this, &cMapLogic::DealActivityUnlockID});
}

void cMapLogic::DealActivityUnlockID(const Reply& reply) {
    if (!acceptReply(reply, Request::ActivityUnlockId)) return;
    const uint32_t scene = reply.msg().id();
    // An answer for another stage is dropped. When 0x2001 was asked for, the tag carries "2001",
    // and scene 0x200103 fits because its stage is 0x2001.
    if (GetStageId(scene) != mapIdOfKey(reply.route().param)) return;
    m_unlockedActivityScene = scene;
    if (m_scene) m_scene->UpdateStageSever();
}
