#include "tavixsupport/socket/KxSocketService.h"

#include <sys/socket.h>

namespace {

constexpr int kReceiveSize = 10240;
constexpr std::chrono::milliseconds kReceivePause{250};
constexpr std::chrono::milliseconds kAbortRetry{5};

void join(std::thread& thread) {
    if (thread.joinable()) thread.join();
}

}  // namespace

KxSocketService::KxSocketService(const std::string& host, uint16_t port, SocketEventListener* listener)
    : m_port(port), m_listener(listener) {
    // A dotted address comes back as it is, without a lookup. On failure every attempt fails for want of a host.
    cSocketHandle::DnsParse(host, m_host);
}

KxSocketService::~KxSocketService() {
    stop();
}

void KxSocketService::connect() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_connecting || m_connected || !m_socket.Create(AF_INET, SOCK_STREAM)) return;
        m_connecting = true;
    }
    if (!m_events) m_events.emplace([this](const Event& event) { deliver(event); });
    join(m_connectThread);
    m_connectThread = std::thread(&KxSocketService::runConnect, this);
}

void KxSocketService::requestAsync(const char* data, int length) {
    if (!m_connected || length < 0) return;
    if (!m_sendThread.joinable()) {
        m_sendThread = std::thread(&KxSocketService::runSend, this);
        m_receiveThread = std::thread(&KxSocketService::runReceive, this);
    }
    const std::lock_guard lock(m_mutex);
    m_sendQueue.push_back({std::string(data, length)});
    m_changed.notify_all();
}

void KxSocketService::close() {
    if (m_connected) stop();
}

void KxSocketService::runConnect() {
    const bool connected = m_socket.Connect(m_host, m_port);
    const int error = cSocketHandle::GetError();
    // All in one step, so that a listener told of a failure can try again at once.
    const std::lock_guard lock(m_mutex);
    m_connected = connected;
    m_connecting = false;
    postState(connected ? KxConnectionState::Connected : KxConnectionState::ConnectFailed, error);
    m_changed.notify_all();
}

void KxSocketService::runSend() {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopRequested || !m_sendQueue.empty(); });
        if (m_stopRequested) return;
        const std::string bytes = std::move(m_sendQueue.front().bytes);
        m_sendQueue.pop_front();
        lock.unlock();
        // A failure needs no report of its own: the receiving thread sees the same broken connection.
        m_socket.Send(bytes.data(), static_cast<int>(bytes.size()));
    }
}

void KxSocketService::runReceive() {
    std::array<char, kReceiveSize> buffer;
    while (true) {
        const int received = m_socket.Recv(buffer.data(), kReceiveSize);
        if (received > 0) {
            m_events->post(KxSocketData{std::string(buffer.data(), received)});
        } else {
            postState(received == 0 ? KxConnectionState::ClosedByPeer : KxConnectionState::ReceiveError,
                      cSocketHandle::GetError());
        }
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, kReceivePause, [this] { return m_stopRequested; })) return;
    }
}

void KxSocketService::postState(KxConnectionState::State state, int error) {
    m_events->post(KxConnectionState{m_serviceId, state, error});
}

void KxSocketService::deliver(const Event& event) {
    if (!m_listener) return;
    if (const auto* news = std::get_if<KxConnectionState>(&event)) {
        m_listener->onConnectionStateNotify(news->serviceId, news->state, news->error);
    } else {
        const std::string& bytes = std::get<KxSocketData>(event).bytes;
        m_listener->onReceiveData(m_serviceId, bytes.data(), static_cast<int>(bytes.size()));
    }
}

void KxSocketService::stop() {
    {
        std::unique_lock lock(m_mutex);
        m_stopRequested = true;
        m_changed.notify_all();
        // Shutting down aborts a connect only once that has begun, so it is repeated until the thread gives up.
        while (m_connecting) {
            m_socket.Shutdown();
            m_changed.wait_for(lock, kAbortRetry);
        }
    }
    m_socket.Shutdown();
    join(m_connectThread);
    join(m_receiveThread);
    join(m_sendThread);

    m_events.reset();
    m_sendQueue.clear();
    m_stopRequested = false;
    m_connected = false;
    m_socket.Close();
}
