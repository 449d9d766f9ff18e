#include "Classes/app/cLoginInfoRequest.h"

#include "Classes/app/Features.h"
#include "Classes/app/MainLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/ErrorMessage.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"

namespace {

/// Such a code would read as 0, which is success.
bool isDamagedErrorCode(Json code) {
    return code.exists() && !code.isNumber();
}

/// Says why over the login scene: in the server's words when it gave some. A toast would go with the scene that the
/// logout replaces.
void refuse(const Reply& reply) {
    const ErrorMessage error(reply.root());
    if (error.errorCode == ErrorMessage::kSilentError) {
        error.show();
        return MainLogic::getInstance()->LogOut();
    }
    MainLogic::getInstance()->LogOutSaying(error.text.value_or(g_Text("login_info_unusable")));
}

}  // namespace

void cLoginInfoRequest::send() {
    GetPlayerCmd(eHttpServices::Player, "getPlayerLoginInfo")
        ->Submit("getPlayerLoginInfo", {this, &cLoginInfoRequest::onReply});
}

// The login form has gone by now, and nothing else would come, so a reply that cannot be used leads back to it.
void cLoginInfoRequest::onReply(const Reply& reply) {
    if (isDamagedErrorCode(reply.root()["errorCode"]) || (reply.parsed() && !reply.ok())) return refuse(reply);
    if (!reply.parsed()) return MainLogic::getInstance()->LogOutSaying(g_Text("login_info_unusable"));
    if (const Json msg = reply.msg(); msg.exists()) {
        g_GetPlayerData()->LoadData(msg["player"]);
        g_GetCardBag()->UpdateCardBaseData(msg["playercard"]);
        features::onLoginInfo(msg);
    }

    if (!cNewbieGuideLogic::IsCanToMainScene()) return cNewbieGuideLogic::NewbieGoRisk();
    features::beforeFirstHub();
    if (cNewbieGuideLogic::getInstance()->ResumeFirstMapStory()) return;
    // Without a hero card the main logic would ask for all this again, and so for ever.
    if (!g_GetHeroCard()) return MainLogic::getInstance()->LogOutSaying(g_Text("login_info_unusable"));
    MainLogic::getInstance()->ShowMainSence(false);
}
