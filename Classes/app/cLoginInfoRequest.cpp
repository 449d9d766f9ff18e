#include "Classes/app/cLoginInfoRequest.h"

#include "Classes/app/Features.h"
#include "Classes/app/MainLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"

void cLoginInfoRequest::send() {
    GetPlayerCmd(eHttpServices::Player, "getPlayerLoginInfo")
        ->Submit("getPlayerLoginInfo", {this, &cLoginInfoRequest::onReply});
}

void cLoginInfoRequest::onReply(const Reply& reply) {
    // The login form has gone by now, and nothing else would come.
    if (!reply.okOrShowError()) return MainLogic::getInstance()->LogOut();
    if (const Json msg = reply.msg(); msg.exists()) {
        g_GetPlayerData()->LoadData(msg["player"]);
        g_GetCardBag()->UpdateCardBaseData(msg["playercard"]);
        features::onLoginInfo(msg);
    }

    if (!cNewbieGuideLogic::IsCanToMainScene()) return cNewbieGuideLogic::NewbieGoRisk();
    features::beforeFirstHub();
    if (cNewbieGuideLogic::getInstance()->ResumeFirstMapStory()) return;
    // Without a hero card the main logic would ask for all this again, and so for ever.
    if (g_GetHeroCard()) MainLogic::getInstance()->ShowMainSence(false);
}
