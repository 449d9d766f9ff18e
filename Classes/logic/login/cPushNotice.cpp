/*
 * Holds the push token until a player id is known, then sends both in one request whose answer is
 * merely logged. SetDeviceToken sends nothing itself, so it has to come before SendDeviceToken for
 * a token to be registered.
 */
#include "Classes/logic/login/cPushNotice.h"

#include "Classes/net/iHttpCmd.h"
#include "engine/core/Log.h"

cPushNotice* cPushNotice::GetInstance() {
    if (!s_instance) s_instance = engine::make<cPushNotice>();
    return s_instance;
}

void cPushNotice::SetDeviceToken(const std::string& token) {
    m_token = token;
    m_initialised = true;
}

void cPushNotice::SendDeviceToken(int playerId) {
    if (m_token.empty()) return;
    GetCmd(eHttpServices::PushNotice, "addPushTokens", UrlSlot::PushToken)
        ->AddParam(playerId)
        ->AddParam(m_token)
        ->Submit("addPushTokens", {this, &cPushNotice::OnHttpCallback});
}

void cPushNotice::OnHttpCallback() {
    engine::log("cPushNotice::OnHttpCallback ok");
}
