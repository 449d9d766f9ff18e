#pragma once

#include <memory>
#include <string>

#include "Classes/app/NetworkWatchdog.h"
#include "Classes/net/KxProtocol.h"
#include "Classes/net/Reply.h"
#include "common/Singleton.h"

class cMainLayer;
class cPlayerInfoNode;

/// Knows whether a player is logged in, switches between the login and the main scene, and runs the timers and push
/// handlers that concern the whole client. It is null only after the purge.
class MainLogic : public engine::Object, public Singleton<MainLogic>, public NetworkWatchdog {
public:
    MainLogic();
    ~MainLogic() override;

    /// The hub registers itself; it reads as null again once it has gone.
    void setM_cMainLayer(engine::Weak<cMainLayer> hub) { m_hub = std::move(hub); }
    cMainLayer* getM_cMainLayer() const { return m_hub; }
    void releaseM_cMainLayer() { m_hub.reset(); }
    /// The page to refresh when the server has taken a new signature.
    void SetPlayerInfoNode(engine::Ref<cPlayerInfoNode> page) { m_playerPage = std::move(page); }

    void SetPlayerValid(bool valid) { m_loggedIn = valid; }
    bool IsPlayerValid() const { return m_loggedIn; }
    /// Logs out on the next frame.
    void LogOut();
    /// The same, and tells the player why in a box over the login scene.
    void LogOutSaying(const std::string& reason);

    /// True when the main scene is shown or on its way.
    bool ShowMainSence(bool logoutWhenGuideRefuses);
    void ShowLoginSence();

    /// Starts the timers and listeners that need the push socket; called each time it connects.
    void BeginGetServerTime();
    void AppToBackground();
    void AppToForeground();

    void GetLoginInfoFromServer();
    void loadPlayerStaminaAndEnergy(int playerId);
    /// Asks for the presents that a payment has earned, and shows them on the hub.
    void payFirstPresent();
    bool SendPlayerSay(const std::string& text);

    int GetMoreTipNum() const;
    void sysMessageNextPlay();
    /// Drops unused textures and effects' packs a little later, when the next scene has taken those it needs.
    void ActiveClearUnusedRes();

    /// Set by a screen that wants the hub's bottom bar built anew.
    bool rebuildBottomBar = false;

private:
    void checkNetwork();
    void tickServerClock();
    void sendHeartbeat();
    void refreshStamina();
    void clearUnusedTextures();
    void disconnect();
    void onLogout();

    void onServerTime(const KxProtocol& push);
    void onAccountUsedElsewhere(const KxProtocol& push);
    void onMoneyExchanged(const KxProtocol& push);
    void onBroadcast(const KxProtocol& push);
    void PlayerAcountUseOk() { LogOut(); }

    void onStamina(const Reply& reply);
    void onPlayerSay(const Reply& reply);
    void DealWithpayFirstPresent(const Reply& reply);

    engine::Weak<cMainLayer> m_hub;
    engine::Ref<cPlayerInfoNode> m_playerPage;
    int m_unansweredHeartbeats = 0;
    bool m_loggedIn = false;
    bool m_clockRuns = false;
    /// Alive while a stamina request is awaited.
    std::weak_ptr<const char> m_staminaOnTheWire;
    /// The gems that the standing box of exchanges tells of.
    int m_exchangedMoneyShown = 0;
    std::string m_logoutReason;
};

void MainLogic_LogOut();
