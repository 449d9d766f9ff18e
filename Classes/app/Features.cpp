#include "Classes/app/Features.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/cards/cFightCapacity.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"

namespace features {

void onLoginAccepted(Json msg) {
    cNewbieGuideLogic::getInstance()->UpdateGuildData(msg);

    cCardLogic::GetInstance()->ReadLocalIllustrateData();
}

void afterLoginAccepted() {
    // TODO(#11): PropLoading::loadTreasureAll().
}

void onLoginInfoRequested() {
    // TODO(#11): PropLoading::loadBackpackMap(player id), ShopLoading::loadShopListForChche().
}

void onLoginInfo([[maybe_unused]] Json msg) {
    // TODO(#9): cMapLogic::DealLoginData(msg["map"]).

    // TODO(#16): cFriendLogic::DealLoginData(msg["friends"]), cMsgBoardLogic::IniLogicData().

    // TODO(#14): mark the daily paper as due in cNoticeLogic.

    // TODO(#16): cInviteLogic::RequestByInviteRewardStage().

    DeploymentLogic::getInstance()->loadDeploymentData();
}

void beforeFirstHub() {
    cNewbieGuideLogic::getInstance()->CheckDeleteGuide();

    // TODO(#14): cActivityLogic::RequestCurrentActivity().
}

void onPushConnected([[maybe_unused]] bool loggedIn) {
    // TODO(#14): cActivityLogic::RegisterListen(), and RequestCurrentActivity() when logged in.
}

void onLogout() {
    // TODO(#14): cActivityLogic::ClearData(); end PvPLogic's open meeting.

    // TODO(#9): cMapLogic::ClearData(true).

    // TODO(#16): ClearLogicData() of cInviteLogic, cMsgBoardLogic and cFriendLogic.

    // TODO(#15): clear the pending times and flags of the arena and the peach garden.
}

void afterLogout() {
    // TODO(#15): cGiftLogic::ClearGiftBagData(), cSecretShopLogic::ClearData().
}

void release() {
    // TODO(#9): cMapLogic::ReleaseData().

    // TODO(#14): release cActivityLogic, cActivityViewManager and PvPLogic.

    // TODO(#15): release cNiceActivityLogic, cSecretShopLogic and cArenaLogic.

    cNewbieGuideLogic::releaseInstance();

    // TODO(#9): release SkillMagic.

    // TODO(#11): release PropLoading, ShopLoading, WarehouseLoading and MoneyLoading.

    // TODO(#12): release ContractLoading and DestinyLoading.

    // TODO(#13): release MarketLoading.

    DeploymentLogic::releaseInstance();
    cFightCapacity::ReleaseInstance();
}

int pendingCount() {
    // TODO(#16): cInviteLogic::ShowTip + both friend tip counts + cMsgBoardLogic::GetMsgBoardTipNum.
    return 0;
}

}  // namespace features
