#pragma once

#include <string>

#include "engine/core/Ref.h"

/// Keeps the device's push token and registers it with the game server after login.
class cPushNotice : public engine::Object {
public:
    static cPushNotice* GetInstance();
    static void ReleaseInstance() { s_instance.reset(); }

    void SetDeviceToken(const std::string& token);
    /// Does nothing without a token.
    void SendDeviceToken(int playerId);
    bool bInit() const { return m_initialised; }

private:
    void OnHttpCallback();

    static inline engine::Ref<cPushNotice> s_instance;

    std::string m_token;
    bool m_initialised = false;
};

/// For the host, when it learns the token.
inline void g_SetDeviceToken(const std::string& token) {
    cPushNotice::GetInstance()->SetDeviceToken(token);
}
inline void g_SendDeviceToken(int playerId) {
    cPushNotice::GetInstance()->SendDeviceToken(playerId);
}
inline void ReleasePushNoticeInstance() {
    cPushNotice::ReleaseInstance();
}
