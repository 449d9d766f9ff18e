#pragma once

#include <array>
#include <string>

#include "common/Singleton.h"
#include "common/json/Json.h"

enum class eNetworkHttpServerType { Game, Download, Sdk, ServerList, PushToken };

/// Every server address that the client talks to. Releasing it takes the network layer down.
class ServerConfig : public Singleton<ServerConfig> {
public:
    ~ServerConfig();

    /// Switches compression on and puts the main logic in charge of the request queue.
    bool Init();

    /// Reads the address of the server list.
    void getConfigFromFile(const std::string& path);
    void loadSelectFromMemory(std::string_view text);

    /// Applies the chosen server's details; false when one is missing.
    bool onHttpRequestCompleted(Json details);
    /// Hands the addresses to the command builder, the push channel and the downloader.
    void UpdateServerConfig() const;

    const std::string& GetServerUrl(eNetworkHttpServerType type) const { return m_urls[static_cast<int>(type)]; }

private:
    std::string& url(eNetworkHttpServerType type) { return m_urls[static_cast<int>(type)]; }

    std::string m_socketHost;
    int m_socketPort = 0;
    std::array<std::string, 5> m_urls;
};

/// Game servers speak zlib in both directions; the server list speaks plain text.
void g_SetRequestCompression(bool compressed);
