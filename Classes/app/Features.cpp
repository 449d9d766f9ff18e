/*
 * Passes each moment of a session on to the singletons it concerns, keeping no state of its own;
 * what it decides is who is told and in which order. MainLogic drives the push connection and the
 * logout from here, and the purge handler in AppDelegate.cpp calls the final release. Logging out
 * clears data inside singletons that stay for the next login, whereas the release lets go of
 * instances as well.
 */
#include "Classes/app/Features.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/cards/cFightCapacity.h"
#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/logic/giftbag/cNiceActivityLogic.h"
#include "Classes/logic/giftbag/cSecretShopLogic.h"
#include "Classes/logic/goods/MoneyLoading.h"
#include "Classes/logic/goods/PropLoading.h"
#include "Classes/logic/goods/ShopLoading.h"
#include "Classes/logic/goods/WarehouseLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/market/MarketLoading.h"
#include "Classes/logic/notice/cNoticeLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/logic/social/cInviteLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/logic/summon/ContractLoading.h"
#include "Classes/logic/summon/DestinyLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/battle/SkillMagic.h"

namespace features {

void onLoginAccepted(Json msg) {
    cNewbieGuideLogic::getInstance()->UpdateGuildData(msg);

    cCardLogic::GetInstance()->ReadLocalIllustrateData();
}

void afterLoginAccepted() {
    PropLoading::getInstance()->loadTreasureAll();
}

// ShowMainSence calls this right after sending the login information request, and only with a
// player id other than 0, which the backpack request relies on.
void onLoginInfoRequested() {
    PropLoading::getInstance()->loadBackpackMap(g_GetPlayerId());
    ShopLoading::getInstance()->loadShopListForChche();
}

// The map and friend logic each get only their own section of the reply; the other calls take
// nothing from `msg`.
void onLoginInfo(Json msg) {
    cMapLogic::GetInstance()->DealLoginData(msg["map"]);

    cFriendLogic::GetInstance()->DealLoginData(msg["friends"]);
    cMsgBoardLogic::GetInstance()->IniLogicData();

    cNoticeLogic::GetInstance()->setDailyPaperWaiting();

    cInviteLogic::GetInstance()->RequestByInviteRewardStage();

    DeploymentLogic::getInstance()->loadDeploymentData();
}

void beforeFirstHub() {
    cNewbieGuideLogic::getInstance()->CheckDeleteGuide();

    cActivityLogic::getInstance()->RequestCurrentActivity();
}

// Runs at every connection, so listeners are registered again after a reconnect. Before a login
// the activity request is left out, and beforeFirstHub makes it later.
void onPushConnected(bool loggedIn) {
    cActivityLogic::getInstance()->RegisterListen();
    if (loggedIn) cActivityLogic::getInstance()->RequestCurrentActivity();
}

void onLogout() {
    cRewardLogic::GetInstance()->Clear();
    cActivityLogic::getInstance()->ClearData();
    PvPLogic::getInstance()->ClearData();

    cMapLogic::GetInstance()->ClearData(true);

    cInviteLogic::GetInstance()->ClearLogicData();
    cMsgBoardLogic::GetInstance()->ClearLogicData();
    cFriendLogic::GetInstance()->ClearLogicData();

    cArenaLogic::getInstance()->ClearData();
    cPeachGardenLogic::GetInstance()->ClearData();
}

// GameData has been released by now, so a clean-up that still reads the player's data belongs in
// onLogout.
void afterLogout() {
    cGiftLogic::GetInstance()->ClearGiftBagData();
    cSecretShopLogic::getInstance()->ClearData();
}

// AppPurgeClean calls this first, while GameData, MainLogic and ServerConfig have yet to be
// released.
void release() {
    cMapLogic::GetInstance()->ReleaseData();

    cRewardLogic::GetInstance()->Clear();
    cActivityLogic::releaseInstance();
    cActivityViewManager::releaseInstance();
    PvPLogic::releaseInstance();

    cNiceActivityLogic::releaseInstance();
    cSecretShopLogic::releaseInstance();
    cArenaLogic::releaseInstance();

    cNewbieGuideLogic::releaseInstance();

    SkillMagic::releaseInstance();

    PropLoading::releaseInstance();
    ShopLoading::releaseInstance();
    WarehouseLoading::releaseInstance();
    MoneyLoading::releaseInstance();

    ContractLoading::releaseInstance();
    DestinyLoading::releaseInstance();

    MarketLoading::releaseInstance();

    DeploymentLogic::releaseInstance();
    cFightCapacity::ReleaseInstance();
}

int pendingCount() {
    // The invitations count as one at most, however many there are: with their tip showing and 3
    // entries pending among friends, the result is 4.
    return (cInviteLogic::GetInstance()->ShowTip() ? 1 : 0) + cFriendLogic::GetInstance()->pendingCount();
}

}  // namespace features
