// The walking cycle: ready, a step, the view arrives, and on a stop the server's answer.

#include "Classes/logic/goods/UseGoods.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/ErrorLog.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/scene/cMapScene.h"
#include "common/text/StringFormat.h"
#include "engine/scene/Director.h"

using nsCommon::StringFormat;

namespace {

/// A player who taps this often in vain is probably stuck, and the reason is worth a line in the log.
constexpr int kRefusalsBeforeLogging = 20;

bool hasStamina() {
    return g_GetPlayerData()->stamina > 0;
}

bool isHeroDown() {
    const stCard* hero = g_GetHeroCard();
    return hero && !hero->IsLive();
}

}  // namespace

bool cMapLogic::IsMoving() const {
    return IsReady() && (m_bWaitViewReach || m_bWaitServerCallBack || m_bReadyWalk);
}

// Setting off

bool cMapLogic::ActiveReadyWalk() {
    if (!IsReady() || m_bWaitServerCallBack || m_bWaitViewReach) return false;
    if (!hasStamina()) {
        if (m_scene) m_scene->OpenUseGoodsNode(useGoods::kStamina, {this, &cMapLogic::onSupplyActionCallBack});
        return false;
    }
    if (isHeroDown()) {
        if (m_scene) m_scene->OpenUseGoodsNode(useGoods::kRevival, {this, &cMapLogic::onGiveUpReviveCallBack});
        return false;
    }
    return m_bReadyWalk = true;
}

void cMapLogic::onSupplyActionCallBack(int result) {
    if (result == useGoods::kUsed && hasStamina() && m_scene) m_scene->CloseUseGoodNode();
    ActiveViewUpdate();
}

void cMapLogic::onGiveUpReviveCallBack(int result) {
    if (result == useGoods::kUsed && !isHeroDown() && m_scene) m_scene->CloseUseGoodNode();
    if (result == useGoods::kGaveUp) RequestExitmap();
}

std::string cMapLogic::obstacleToWalking() const {
    if (!IsReady()) return "errorDo !IsReady()\n";
    if (m_bWaitServerCallBack) return "errorDo IsWaitServerCallBack()\n";
    if (!m_scene) return "errorDo !GetMapScene\n";
    // Each cause of the wait for a touch has its line.
    std::string touchAwaited;
    if (engine::Director::instance().runningScene() != m_scene)
        touchAwaited += "errorDo the map scene is not running\n";
    if (cTalkLogic::GetInstance()->IsWaitTouchDeal(m_scene.get()))
        touchAwaited += "errorDo cTalkLogic::GetInstance().IsWaitTouchDeal(GetMapScene())\n";
    if (cRewardLogic::GetInstance()->IsWaitTouchDeal(m_scene.get()))
        touchAwaited += "errorDo cRewardLogic::GetInstance().IsWaitTouchDeal(GetMapScene())\n";
    if (!touchAwaited.empty()) return touchAwaited;
    if (IsWaitExternal()) return StringFormat("errorDo: nWaitExternal: %d\n", m_holds);
    if (m_bWaitViewReach) return "errorDo IsWaitViewReach()\n";
    return {};
}

bool cMapLogic::DoWalkToFront() {
    const std::string obstacle = obstacleToWalking();
    if (!obstacle.empty() || !ActiveReadyWalk()) {
        updateArrows();
        if (++m_refusedWalks > kRefusalsBeforeLogging && !obstacle.empty()) g_PrintLog(obstacle);
        return false;
    }
    if (m_route.GetRouteDirCout() > 1) SelChangeDir(m_route.GetDefaultRouteDir());
    m_refusedWalks = 0;
    // Once a walk is accepted, these are the only reasons to stand still that can remain.
    if (m_bWaitServerCallBack) g_PrintLog("errorDo m_bWaitServerCallBack\n");
    if (IsEnd()) g_PrintLog("errorDo !IsEnd()\n");
    return true;
}

bool cMapLogic::DoChangeDir(eRouteDir dir) {
    const bool wasReady = m_bReadyWalk;
    const bool free =
        cTalkLogic::GetInstance()->IsTalkEnd() && cRewardLogic::GetInstance()->IsEnd() && !IsWaitExternal();
    const bool chosen = free && ActiveReadyWalk() && SelChangeDir(dir);
    if (!chosen) m_bReadyWalk = wasReady;
    updateArrows();
    return chosen;
}

bool cMapLogic::SelChangeDir(eRouteDir dir) {
    const bool atFork = m_route.GetRouteDirCout() > 1;
    if (!m_route.SelChangeDir(dir)) return false;
    if (atFork) RequestSelDir(dir);
    return true;
}

void cMapLogic::RequestSelDir(eRouteDir dir) {
    m_bWaitServerCallBack = true;
    GetPlayerCmd(eHttpServices::MapInfo, "updatePosDirection")
        ->AddParam(static_cast<int>(m_currentScene))
        ->AddParam(StringFormat(R"({"x":%d,"y":%d,"id":%d})", position().x, position().y, exitBit(dir)))
        ->Submit(ComposeTag(eHttpServices::MapInfo, Request::SelDir), {this, &cMapLogic::DealSelDir});
}

void cMapLogic::DealSelDir(const Reply& reply) {
    if (!acceptReply(reply, Request::SelDir) || !IsReady()) return;
    UpdateMiss();
    // After the removals, or a lost battle would bring back the enemies of a branch that is gone.
    ClearRecord();
    ActiveServerCallBack();
}

void cMapLogic::UpdateMiss() {
    for (const auto& [index, node] : m_route.cells(eRouteType::Missed)) {
        removeObject(index);
        if (m_layer) m_layer->DealMissRoute(index);
    }
}

// Stepping and arriving

void cMapLogic::step() {
    // Without the walking layer no view would ever report the arrival, and a step that finds no cell has nothing to
    // wait for: either way the hero would stand still for good, waiting.
    if (!m_bReadyWalk || m_bWaitViewReach || m_bWaitServerCallBack || !m_layer) return;
    m_bReadyWalk = m_bWaitViewReach = m_route.WalkToFront();
    if (m_bWaitViewReach) m_layer->MoveTo(position());
}

void cMapLogic::AvtiveViewReach() {
    m_bWaitViewReach = false;
    m_bReadyWalk = m_route.isOnPlainPath();
    if (m_bReadyWalk || !IsReady()) return;
    RemoveCurObject();
    RequestMove();
}

void cMapLogic::RequestMove() {
    m_bWaitServerCallBack = true;
    const std::string cell = StringFormat(R"({"x":%d,"y":%d})", position().x, position().y);
    GetPlayerCmd(eHttpServices::MapInfo, "updateMapLocation")
        ->AddParam(static_cast<int>(m_currentScene))
        ->AddParam(cell)
        ->Submit(ComposeTag(eHttpServices::MapInfo, Request::Move, cell), {this, &cMapLogic::DealMoveTo});
}

void cMapLogic::DealMoveTo(const Reply& reply) {
    const Json msg = reply.msg();
    if (!acceptReply(reply, Request::Move) || !msg.exists() || !IsReady()) return;

    const int stamina = msg["stamina"].integer();
    if (stamina >= 0 && stamina <= stPlayerData::kMaxStamina) g_GetPlayerData()->stamina = stamina;
    PlayAni(-1, MapGain::Stamina);
    // Before the events: passing the map can unlock the next scene at once, which asks whether the hero is at the end.
    ActiveServerCallBack();

    const bool eventful = DealMoveToSpecific(msg);
    // A battle confirms its cell only by being won.
    if (!msg["battle"].exists()) ClearRecord();
    const bool walksOn = !eventful && m_route.GetRouteDirCout() == 1 && ActiveReadyWalk();
    if (!walksOn) updateArrows();
    reloadCards(msg);
}

void cMapLogic::ActiveServerCallBack() {
    m_bWaitServerCallBack = false;
    m_atEnd = m_route.isAtEnd();
}

void cMapLogic::updateArrows() {
    if (m_layer) m_layer->UpdateArrow(position(), m_route.exits());
}

void cMapLogic::removeObject(int index) {
    m_objects.RemoveObject(index);
    if (m_layer) m_layer->RemoveObject(index);
}

// Undoing

void cMapLogic::ClearRecord() {
    m_route.ClearRecordRoute();
    m_objects.ClearRecordObjet();
}

void cMapLogic::Recover(bool withTreasure) {
    m_route.RecoverRoute();
    m_objects.RecoverObject(withTreasure);
    if (m_layer) m_layer->UpdateMapLayer();
}
