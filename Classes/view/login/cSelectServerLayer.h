#pragma once

#include "Classes/logic/login/cServerInfos.h"
#include "Classes/net/Reply.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UILayerEx.h"

/// The first screen: the player picks a game server, and its details become the client's configuration.
class cSelectServerLayer : public UILayerEx {
public:
    static cSelectServerLayer* create() { return engine::create<cSelectServerLayer>(); }
    ~cSelectServerLayer() override;
    bool init();

    void QueryServers();
    /// Shows a server as the current choice; null changes nothing.
    void UpdateServerInfo(const stServerInfo* server);

private:
    /// The list asked again on a timer, as the game's own request, until one comes.
    void retryServers();
    void query(const std::string& tag, const std::string& parameters, const ReplyCallback& callback);
    void onServerList(const Reply& reply);
    void showServerList();
    void enter();
    void onServerDetails(const Reply& reply);

    LayoutBinder m_layout;
    cServerInfos m_servers;
    std::string m_chosenName;
    int m_chosenIndex = -1;
    std::string m_versionError;
};
