/*
 * Logs the player in and leads on to the hub or to the creation of a role. The scene starts with
 * the server selection, which later adds this layer. From there either a store supplies the
 * identity or the form's account and password are sent, and both ways end in OnLoginCallBack. That
 * method stores the player's id and calls enterGame, which clears the form and connects the game
 * service.
 */
#include "Classes/view/login/HelloWorld.h"

#include "Classes/app/Features.h"
#include "Classes/app/MainLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/model/GameData.h"
#include "Classes/net/ErrorMessage.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/login/cSelectServerLayer.h"
#include "Classes/view/newcomer/CreateRoleLayer.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/bridge/UMAnalytics.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

namespace {

// Shows the refusal, records it and then asks the host for a login again. Code 5 with a
// description is recorded as "5 : " and that text, without one as "5".
void reportRefusal(const Reply& reply) {
    const ErrorMessage error(reply.root());
    error.show();
    GetUMAnalytics()->RecordEventValue(
        "createrolert", error.detail ? nsCommon::StringFormat("%d : %s", error.errorCode, error.detail->description)
                                     : std::to_string(error.errorCode));
    RequestAsync("JNI_PL_LOGIN");
}

/// Some stores need values of the login again when the player pays.
void keepStoreValues(Json msg) {
    // Other platforms keep nothing. For qh360 the uid must be read before the request that passes
    // it to the host.
    if (gamePlatform == "qh360") {
        msg.read("access_token", qh360_token);
        msg.read("refresh_token", qh360_re_token);
        msg.read("uid", qh360_uid);
        msg.read("name", qh360_name);
        RequestAsync("JNI_QH360_UID", qh360_uid);
    } else if (gamePlatform == "mz") {
        msg.read("uid", mz_uid);
    } else if (gamePlatform == "vivo") {
        msg.read("uid", vivo_uid);
    }
}

}  // namespace

engine::Scene* HelloWorld::scene() {
    cSceneEx* scene = cSceneEx::create();
    if (cSelectServerLayer* selection = cSelectServerLayer::create()) scene->addChild(selection);
    g_PlaySoundBG(music::kHome);
    return scene;
}

HelloWorld::~HelloWorld() {
    GetUMAnalytics()->EndEvent("ShowLoginTime");
}

bool HelloWorld::init() {
    if (!JniKxLayer::init()) return false;
    GetUMAnalytics()->ChecckUpdate(g_Text("versionupdate"), g_Text("updatecancel"), g_Text("updatesure"));
    GetUMAnalytics()->BeginEvent("ShowLoginTime");
    GetUMAnalytics()->RecordEvent("ShowLogin");
    // With a store the form is never built and m_layout stays unbound; the login then comes in
    // through one of the platform...GetUid methods.
    if (isPlatform(this)) return true;

    m_layout = LayoutBinder(*this, "content/ui/loginPage.json");
    m_layout.onTap("loginBtn", this, &HelloWorld::toMainSceneCallback);
    m_layout.in("accountBg").editField("TF_account");
    m_layout.in("passwordBg").editField("TF_password");
    return m_layout.complete();
}

void HelloWorld::onExit() {
    JniKxLayer::onExit();
    engine::TextureCache::instance().removeUnused();
    // The leaving scene still holds its backdrop and buttons, and nothing else would drop them while the hub lasts.
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}

void HelloWorld::toMainSceneCallback() {
    // No login is sent while resources are still updating. The toast tells a download server that
    // can't be used from an update that is merely under way.
    if (const auto* resources = nsTavixsuport::g_GetResouceManager(); resources->IsUpdateing()) {
        const bool stuck = resources->GetDownload()->IsServerUnusable();
        return g_ShowToast(stuck ? "Login_Error_DownloadServer" : "Login_Error_Updateing");
    }
    // The parameters carry no names, so their order is part of the request.
    GetCmd(eHttpServices::Login, "login")
        ->AddParam(m_layout.text("TF_account"))
        ->AddParam(m_layout.text("TF_password"))
        ->AddParam("tmk")
        ->Submit("login", {this, &HelloWorld::OnLoginCallBack});
}

void HelloWorld::OnLoginCallBack(const Reply& reply) {
    if (!reply.parsed()) return;
    if (!reply.ok()) return reportRefusal(reply);
    GetUMAnalytics()->RecordEventValue("gameloginrt", std::to_string(reply.errorCode()));

    const Json msg = reply.msg();
    if (msg.isNull()) return;
    // The id has to be stored before the check below; an id of 0 ends the login here.
    msg.read("playerId", g_GetPlayerData()->playerId);
    keepStoreValues(msg);
    if (g_GetPlayerId() != 0) enterGame(msg);
}

void HelloWorld::enterGame(Json msg) {
    MainLogic::getInstance()->SetPlayerValid(true);
    features::onLoginAccepted(msg);
    // Clearing has to come before CreateRoleLayer is added, or that layer would be removed with
    // the form.
    removeAllChildren();
    // The form's widgets outlive their nodes, and would go on taking taps unseen.
    rootWidget()->setEnabled(false);

    // A nonzero isHero leads straight to the main scene; zero means that a role must be created
    // first.
    if (msg["isHero"].integer() != 0) {
        MainLogic::getInstance()->ShowMainSence(false);
    } else {
        msg.read("nickName", g_GetPlayerData()->playerName);
        if (CreateRoleLayer* roles = CreateRoleLayer::create()) {
            addChild(roles);
            // The role layer must exist by now, since the movie reports back to its
            // PlayCartoonCallBack.
            cNewbieGuideLogic::PlayNewbieCartoon(cNewbieGuideLogic::Cartoon::OpeningMovie,
                                                 {roles, &CreateRoleLayer::PlayCartoonCallBack});
        }
    }

    // Both branches arrive here, so the game socket is connected even while the player is still
    // creating a role.
    KxServiceWrapper::getInstance()->ConnectService(KxServiceWrapper::kGameSocket);
    g_SendDeviceToken(g_GetPlayerId());
    features::afterLoginAccepted();
}
