/*
 * Takes the server addresses from two sources and hands them to the parts that connect. The file
 * read at launch gives only the address of the server list; the details of a server arrive later
 * as JSON and supply the game, download, SDK and socket addresses. They are stored first and
 * passed on together, once all have been found.
 */
#include "Classes/app/ServerConfig.h"

#include "Classes/app/MainLogic.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/cHttpCmd.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/http/KxHttpClientEx.h"
#include "tavixsupport/resource/cResourceManager.h"

using Server = eNetworkHttpServerType;

ServerConfig::~ServerConfig() {
    Singleton<WWHttp>::releaseInstance();
    KxServiceWrapper::releaseInstance();
    cHttpCmd::Clean();
    nsTavixsuport::KxHttpClientEx::destroyInstance();
    engine::HttpClient::destroyInstance();
}

bool ServerConfig::Init() {
    g_SetRequestCompression(true);
    // MainLogic is the queue's delegate through its NetworkWatchdog base, and so sees each request
    // and reply.
    if (WWHttp* queue = Singleton<WWHttp>::getInstance()) queue->delegate = MainLogic::getInstance();
    return true;
}

void ServerConfig::getConfigFromFile(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xFF\xFE";
    // A file that cannot be read counts as empty text, and launch goes on.
    const std::string text = engine::FileSystem::instance().read(path).value_or("");
    loadSelectFromMemory(std::string_view(text).substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

void ServerConfig::loadSelectFromMemory(std::string_view text) {
    const JsonDocument config = JsonDocument::parse(text);
    // Text that does not parse leaves the server list's address as it was.
    if (!config) return;
    config.root().read("SelectServer", url(Server::ServerList));
    SetGameServerUrl(UrlSlot::ServerList, url(Server::ServerList));
}

namespace {

/// Outside 1-65535, the narrowing to the socket's port would wrap the number round to another port of that host.
bool isSocketPort(Json port) {
    constexpr double kHighestPort = 65535;
    return port.isNumber() && port.number() >= 1 && port.number() <= kHighestPort;
}

}  // namespace

// The chain stops at the first missing entry. Without `SdkServer`, say, the game and download
// addresses are already stored, but nothing is passed on, so the services keep their earlier
// settings and the caller gets false.
bool ServerConfig::onHttpRequestCompleted(Json details) {
    // A port that no socket can have counts as a mistyped one, and is not stored.
    const bool complete = details.read("GameServer", url(Server::Game)) &&
                          details.read("GameServer", url(Server::PushToken)) &&
                          details.read("DownloadServer", url(Server::Download)) &&
                          details.read("SdkServer", url(Server::Sdk)) && details.read("socketIp", m_socketHost) &&
                          isSocketPort(details["socketPort"]) && details.read("socketPort", m_socketPort);
    if (complete) UpdateServerConfig();
    return complete;
}

void ServerConfig::UpdateServerConfig() const {
    SetGameServerUrl(UrlSlot::Game, GetServerUrl(Server::Game));
    SetGameServerUrl(UrlSlot::Sdk, GetServerUrl(Server::Sdk));
    SetGameServerUrl(UrlSlot::PushToken, GetServerUrl(Server::PushToken));

    if (KxServiceWrapper* pushes = KxServiceWrapper::getInstance()) {
        // The cast loses nothing for a port that onHttpRequestCompleted has stored, since that
        // lies within 1 to 65535.
        pushes->RegisterSocketService(KxServiceWrapper::kGameSocket, m_socketHost, static_cast<uint16_t>(m_socketPort));
    }

    auto* resources = nsTavixsuport::g_GetResouceManager();
    resources->SetDownloadURL(GetServerUrl(Server::Download), nsTavixsuport::eResType::File);
    // Table rows come from the game server, unlike files, which have a download server of their
    // own.
    resources->SetDownloadURL(GetServerUrl(Server::Game), nsTavixsuport::eResType::TableRow);
}

// Sets both directions alike, so replies are expected in the same format as requests are sent.
void g_SetRequestCompression(bool compressed) {
    if (WWHttp* queue = Singleton<WWHttp>::getInstance()) {
        queue->compressType = queue->decompressType = compressed ? cDataProcess::kZlib : cDataProcess::kPlain;
    }
}
