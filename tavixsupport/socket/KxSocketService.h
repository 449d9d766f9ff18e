#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "engine/core/Object.h"
#include "engine/io/Mailbox.h"
#include "tavixsupport/socket/cSocketHandle.h"

/// Bytes on their way to or from the peer.
struct KxSocketData {
    std::string bytes;
};

/// News of a connection, with the error number of the thread that learned it.
struct KxConnectionState {
    enum State : unsigned {
        Connected = 0,
        ConnectFailed = 1,
        ClosedByPeer = 2,
        ReceiveError = 3,  ///< also five seconds of silence
    };

    int serviceId;
    State state;
    int error;
};

/// Hears of a KxSocketService on the main thread, one item a frame. It may close or drop the service in a call.
class SocketEventListener {
public:
    virtual ~SocketEventListener() = default;
    virtual void onReceiveData(int serviceId, const char* data, int length) = 0;
    /// `state` is a KxConnectionState::State.
    virtual void onConnectionStateNotify(int serviceId, unsigned state, int error) = 0;
};

/// A client for one TCP connection, whose blocking calls all run on worker threads.
class KxSocketService : public engine::Object {
public:
    /// A host name is resolved here, once. The listener is not owned.
    KxSocketService(const std::string& host, uint16_t port, SocketEventListener* listener);
    ~KxSocketService() override;

    void setServiceId(int id) { m_serviceId = id; }
    int serviceId() const { return m_serviceId; }
    /// Stays true after the peer has gone, until close().
    bool isConnected() const { return m_connected; }

    /// Starts an attempt, unless one is running or has succeeded.
    void connect();
    /// Queues a copy of the bytes, or drops them when not connected. Receiving starts with the first of these.
    void requestAsync(const char* data, int length);
    /// Ends the connection and drops whatever is queued either way. Does nothing when not connected.
    void close();

private:
    using Event = std::variant<KxSocketData, KxConnectionState>;

    void runConnect();
    void runSend();
    void runReceive();
    void postState(KxConnectionState::State state, int error);
    void deliver(const Event& event);
    void stop();

    std::string m_host;
    uint16_t m_port;
    SocketEventListener* m_listener;
    std::atomic<int> m_serviceId = -1;
    cSocketHandle m_socket;
    std::atomic<bool> m_connected = false;

    std::mutex m_mutex;  ///< guards the three members below the condition
    std::condition_variable m_changed;
    bool m_connecting = false;
    bool m_stopRequested = false;
    std::deque<KxSocketData> m_sendQueue;

    std::optional<engine::Mailbox<Event>> m_events;
    std::thread m_connectThread;
    std::thread m_sendThread;
    std::thread m_receiveThread;
};
