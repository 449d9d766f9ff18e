/*
 * Exchanges JSON messages with servers over indexed socket connections. A connection is registered
 * first and then connected; the top byte of a message's id chooses the connection it is sent on.
 * Each message travels as a four-byte length followed by its text, and received bytes are gathered
 * per connection until a whole frame can be cut off, parsed and handed out.
 */
#include "Classes/net/KxServiceWrapper.h"

#include <arpa/inet.h>

#include "Classes/app/MainLogic.h"
#include "Classes/net/NotificationWrapper.h"
#include "engine/core/Log.h"

namespace {

// Bit 17, the direction bit that the ids of received messages in `pushId` carry.
constexpr uint32_t kReceivedMark = 0x20000;
constexpr int kIndexShift = 24;
constexpr std::size_t kHeaderSize = sizeof(uint32_t);
constexpr uint32_t kLongestFrame = 16 << 20;

}  // namespace

void KxServiceWrapper::RegisterSocketService(unsigned index, const std::string& host, uint16_t port) {
    if (index >= m_connections.size()) return;
    Connection& connection = m_connections[index];
    // Registering the same address again keeps the running connection and its unread bytes.
    if (connection.service && connection.host == host && connection.port == port) return;

    // The old service is closed before the assignment below drops this reference to it.
    CloseSokcetService(index);
    connection = {.service = engine::make<KxSocketService>(host, port, this), .host = host, .port = port};
    connection.service->setServiceId(static_cast<int>(index));
}

void KxServiceWrapper::ConnectService(unsigned index) {
    if (Connection* connection = find(index)) connection->service->connect();
}

void KxServiceWrapper::CloseSokcetService(unsigned index) {
    if (Connection* connection = find(index)) {
        connection->service->close();
        connection->unread.clear();
    }
}

void KxServiceWrapper::ReConnectService(unsigned index) {
    CloseSokcetService(index);
    ConnectService(index);
}

void KxServiceWrapper::SendData(const KxProtocol& message) {
    // An id whose connection is not registered is dropped silently.
    if (Connection* connection = find(message.id >> kIndexShift)) {
        const std::string frame = GetSendDataFromProtocol(message);
        connection->service->requestAsync(frame.data(), static_cast<int>(frame.size()));
    }
}

void KxServiceWrapper::onReceiveData(int serviceId, const char* data, int length) {
    Connection* connection = find(serviceId);
    if (!connection) return;
    // A stream keeps no message borders: one call may bring half a frame or several.
    connection->unread.append(data, length);
    // Frames are taken one by one, because a listener may close the connection and so drop the rest.
    while (const auto text = AnlyazeDataPackage(serviceId)) {
        const KxProtocol message = GetProtocolFromReceiveData(serviceId, *text);
        // Text that does not parse is skipped, but its frame has already been taken off, so the
        // next one is still found.
        if (message.body) g_HandleAndAnnounce([&] { handoutProtocol(message); });
    }
}

void KxServiceWrapper::onConnectionStateNotify(int serviceId, unsigned state, int) {
    Connection* connection = find(serviceId);
    // A lost connection is noticed by the heartbeat.
    if (!connection || state != KxConnectionState::Connected) return;
    // Half a frame left from the former connection would make the new stream's first bytes read as
    // the rest of it.
    connection->unread.clear();
    MainLogic* logic = MainLogic::getInstance();
    if (logic && serviceId == kGameSocket) logic->BeginGetServerTime();
}

KxServiceWrapper::Connection* KxServiceWrapper::find(unsigned index) {
    // A negative service id turns into a huge unsigned index and so finds nothing.
    return index < m_connections.size() && m_connections[index].service ? &m_connections[index] : nullptr;
}

std::optional<std::string> KxServiceWrapper::AnlyazeDataPackage(unsigned index) {
    std::string& unread = m_connections[index].unread;
    if (unread.size() < kHeaderSize) return std::nullopt;

    uint32_t length = 0;
    // Copied rather than cast, since the buffer need not be aligned for a `uint32_t`; the length
    // is in network byte order.
    std::memcpy(&length, unread.data(), kHeaderSize);
    length = ntohl(length);
    // Checked before waiting for the text, or a senseless length would let the buffer grow on and
    // on. Clearing it also ends the caller's loop.
    if (length > kLongestFrame) {
        engine::log("push frame of %u bytes announced; dropping the connection", length);
        CloseSokcetService(index);
        return std::nullopt;
    }
    // The bytes stay for the next call: a length of 10 needs 14 bytes in all, so 13 are not
    // enough.
    if (unread.size() < kHeaderSize + length) return std::nullopt;

    std::string text = unread.substr(kHeaderSize, length);
    unread.erase(0, kHeaderSize + length);
    return text;
}

std::string KxServiceWrapper::GetSendDataFromProtocol(const KxProtocol& message) {
    const std::string text = message.body.print();
    const uint32_t length = htonl(static_cast<uint32_t>(text.size()));
    return std::string(reinterpret_cast<const char*>(&length), kHeaderSize) + text;
}

KxProtocol KxServiceWrapper::GetProtocolFromReceiveData(unsigned index, std::string_view text) {
    JsonDocument body = JsonDocument::parse(text);
    // Read before `body` is moved away below. Type 1 gives 0x20001 on connection 0 and 0x1020001
    // on connection 1.
    const uint32_t id = kReceivedMark | index << kIndexShift | body["type"].id();
    return {id, std::move(body)};
}
