#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Classes/net/KxProtocol.h"
#include "Classes/net/ListenerTable.h"
#include "common/Singleton.h"
#include "tavixsupport/socket/KxSocketService.h"

/// The push channel: JSON messages behind a 4-byte big-endian length, on up to five TCP connections.
/// An index that is out of range or not registered is ignored everywhere.
class KxServiceWrapper : public engine::Object, public Singleton<KxServiceWrapper>, public SocketEventListener {
public:
    using KxCallBack = engine::Callback<const KxProtocol&>;

    /// The connection to the game server, and the only one in use.
    static constexpr unsigned kGameSocket = 0;

    /// Another address closes and replaces the connection; the same one keeps it.
    void RegisterSocketService(unsigned index, const std::string& host, uint16_t port);
    void ConnectService(unsigned index);
    void CloseSokcetService(unsigned index);
    void ReConnectService(unsigned index);
    void SendData(const KxProtocol& message);

    /// A listener's target is kept alive while it is registered.
    void registerCallback(uint32_t id, const KxCallBack& callback) { m_listeners.add(id, callback.retaining()); }
    void unregisterCallback(uint32_t id, const KxCallBack& callback) { m_listeners.remove(id, callback); }
    void unregisterAllForTarget(engine::TargetId target) { m_listeners.removeTarget(target); }

    void onReceiveData(int serviceId, const char* data, int length) override;
    void onConnectionStateNotify(int serviceId, unsigned state, int error) override;

private:
    struct Connection {
        engine::Ref<KxSocketService> service;
        std::string host;
        uint16_t port = 0;
        /// What has arrived of frames that are not handed out yet.
        std::string unread;
    };

    Connection* find(unsigned index);
    /// Takes the next whole frame's text out of what has arrived.
    std::optional<std::string> AnlyazeDataPackage(unsigned index);
    static std::string GetSendDataFromProtocol(const KxProtocol& message);
    static KxProtocol GetProtocolFromReceiveData(unsigned index, std::string_view text);
    void handoutProtocol(const KxProtocol& message) { m_listeners.handOut(message.id, message); }

    ListenerTable<uint32_t, KxProtocol> m_listeners;
    std::array<Connection, 5> m_connections;
};
