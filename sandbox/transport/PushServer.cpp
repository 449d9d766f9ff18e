/*
 * Serves push connections from one thread, which polls a stop event, the open connections and the
 * listeners. A heartbeat ties a connection to a player, and send then picks connections by that
 * player. Frames in both directions are a four-byte big-endian length followed by the text. The
 * mutex guards the connections against callers on other threads, and it is released before either
 * handler runs, since a handler may push and send takes the same mutex.
 */
#include "sandbox/transport/PushServer.h"

#include "sandbox/core/Game.h"
#include "sandbox/transport/Traffic.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <stdexcept>
#include <system_error>

namespace sandbox {
namespace {

constexpr std::size_t kHeaderBytes = 4;
/// Clients send nothing but heartbeats.
constexpr std::uint32_t kMaxIncomingBytes = 4096;
constexpr std::chrono::milliseconds kPauseBetweenPieces(30);
constexpr timeval kSendTimeout{2, 0};
constexpr std::chrono::milliseconds kTickInterval(1000);
constexpr int kHighestPort = 65535;

// Has to wrap the system call directly, so that errno still belongs to it.
int checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot open the push socket");
    return result;
}

/// A peer that does not take all of it is cut off, since it could make no sense of what follows.
void write(int socket, std::string_view bytes) {
    // A short count is treated like an error. MSG_NOSIGNAL keeps a closed peer from raising
    // SIGPIPE, which would end the process. The socket is shut down and not closed, so the
    // descriptor stays valid until the serving thread reads the end of the stream and erases the
    // connection.
    if (::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) ::shutdown(socket, SHUT_RDWR);
}

/// Cuts once inside the length and once inside the text.
void writeInPieces(int socket, std::string_view frame) {
    std::size_t start = 0;
    // A text of 10 bytes makes a frame of 14, cut at 2 and 9: half the length, then the other half
    // with 5 bytes of text, then the last 5.
    for (const std::size_t end : {kHeaderBytes / 2, (kHeaderBytes + frame.size()) / 2}) {
        write(socket, frame.substr(start, end - start));
        // Gives the pieces time to arrive apart. During a push the caller holds the connection
        // mutex through both pauses.
        std::this_thread::sleep_for(kPauseBetweenPieces);
        start = end;
    }
    write(socket, frame.substr(start));
}

}  // namespace

PushServer::Descriptor::Descriptor(int number) : m_number(checked(number)) {}

PushServer::Descriptor::~Descriptor() {
    // A descriptor that was moved from holds -1 and has nothing to close.
    if (m_number >= 0) ::close(m_number);
}

// Non-blocking, so that accepting does not hang when a client has gone away between the poll and
// the accept.
PushServer::Listener::Listener(int wanted) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    // So that a server started again at once may take its port back from the connections that its last run left.
    const int on = 1;
    checked(::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on));
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(wanted)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen for pushes on port " + std::to_string(wanted) + ": " +
                                 std::strerror(errno));
    // Needed for port 0, where only the kernel knows which port it picked.
    checked(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size));
    port = ntohs(address.sin_port);
}

std::vector<PushServer::Listener> PushServer::listen(int servers, int firstPort) {
    // Two servers from 65534 fit; from 65535 the second would need 65536, which the cast to 16
    // bits would turn into 0, meaning any free port.
    if (firstPort != 0 && firstPort + servers - 1 > kHighestPort)
        throw std::runtime_error("no room above port " + std::to_string(firstPort - 1) + " for the push ports");
    std::vector<Listener> listeners;
    listeners.reserve(servers);
    for (int server = 0; server < servers; ++server) listeners.emplace_back(firstPort == 0 ? 0 : firstPort + server);
    return listeners;
}

// The thread starts in the initializer list and uses the other members at once, so m_thread has to
// stay the last member declared.
PushServer::PushServer(int servers, int firstPort, Traffic& traffic, HeartbeatHandler onHeartbeat, TickHandler onTick)
    : m_traffic(traffic),
      m_onHeartbeat(std::move(onHeartbeat)),
      m_onTick(std::move(onTick)),
      m_listeners(listen(servers, firstPort)),
      m_stop(::eventfd(0, EFD_CLOEXEC)),
      m_thread([this] { serve(); }) {}

// The event wakes the poll, and serve returns. The join must finish before the members that the
// thread uses are destroyed.
PushServer::~PushServer() {
    ::eventfd_write(m_stop, 1);
    m_thread.join();
}

// Servers count from 1; a number outside the range throws std::out_of_range.
int PushServer::port(int server) const {
    return m_listeners.at(server - 1).port;
}

bool PushServer::isConnected(int playerId) const {
    const std::scoped_lock lock(m_mutex);
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [&](const Connection& connection) { return connection.playerId == playerId; });
}

void PushServer::send(const Push& push) {
    // Rewritten once for all receivers, and before the length is taken, so that the header fits
    // the text that is sent.
    const std::string text = m_traffic.rewritten("push", push.text);
    const std::uint32_t length = htonl(static_cast<std::uint32_t>(text.size()));
    const std::string frame = std::string(reinterpret_cast<const char*>(&length), kHeaderBytes) + text;

    const std::scoped_lock lock(m_mutex);
    for (Connection& connection : m_connections) {
        // A connection without a player gets nothing, not even a push to everyone.
        if (connection.playerId == 0 || (push.playerId != Push::kEveryone && push.playerId != connection.playerId))
            continue;
        // Server time pushes are matched as heartbeats, so a fault with an empty match passes them
        // by. Others are matched by their text before rewriting. Each receiving connection may use
        // up a strike.
        if (m_traffic.strikes(Fault::Kind::SplitPush, push.type == PushType::ServerTime ? kHeartbeat : push.text))
            writeInPieces(connection.socket, frame);
        else
            write(connection.socket, frame);
        // From here on the connection counts as nobody's, until another heartbeat names a player.
        if (push.type == PushType::AccountUsedElsewhere) connection.playerId = 0;
    }
}

void PushServer::tick() {
    // A set, so that a player with two connections to one server is ticked once.
    std::set<std::pair<int, int>> players;
    {
        const std::scoped_lock lock(m_mutex);
        for (const Connection& connection : m_connections)
            if (connection.playerId != 0 && connection.welcomed)
                players.emplace(connection.playerId, connection.server);
    }
    // Without the lock: the handler's pushes take it.
    for (const auto& [playerId, server] : players) m_onTick(playerId, server);
}

void PushServer::serve() {
    using Clock = std::chrono::steady_clock;
    auto nextTick = Clock::now() + kTickInterval;
    while (true) {
        std::vector<pollfd> watched{{m_stop, POLLIN}};
        // Read without the lock, since only this thread changes the list.
        for (const Connection& connection : m_connections) watched.push_back({connection.socket, POLLIN});
        for (const Listener& listener : m_listeners) watched.push_back({listener.socket, POLLIN});
        // Rounded up, because rounding down would wake the loop just before the tick is due and
        // make it spin. An overdue tick is clamped to 0, since a negative timeout would wait
        // forever.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTick - Clock::now());
        const int ready =
            ::poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
        // An interrupted poll leaves no results to read, so the list is built afresh.
        if (ready < 0) continue;

        // Walks the results in the order in which they were filled in: stop event, connections,
        // listeners. New connections are accepted last, because adding one earlier would put the
        // two walks out of step.
        auto event = watched.begin();
        if (event++->revents) return;
        if (Clock::now() >= nextTick) {
            tick();
            // Counted from the end of the tick, so slow handlers push the next one back and missed
            // ticks do not pile up.
            nextTick = Clock::now() + kTickInterval;
        }
        for (auto connection = m_connections.begin(); connection != m_connections.end();) {
            // The loop has already stepped on when this entry is erased, and a list keeps its
            // other iterators valid.
            const auto current = connection++;
            if (event++->revents && !receive(*current)) {
                // Locked only for the erase, since receive calls the heartbeat handler, which may
                // push.
                const std::scoped_lock lock(m_mutex);
                m_connections.erase(current);
            }
        }
        for (int server = 1; event != watched.end(); ++server)
            if (event++->revents) accept(server);
    }
}

void PushServer::accept(int server) {
    // The accepted socket does not inherit the non-blocking flag, so a send to it may block until
    // the send timeout set below.
    const int socket = ::accept4(m_listeners[server - 1].socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) return;
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    const std::scoped_lock lock(m_mutex);
    m_connections.emplace_back(socket, server);
}

bool PushServer::receive(Connection& connection) {
    char chunk[kMaxIncomingBytes];
    // Read once for each event, so the call finds data, an end or an error waiting. An end gives 0
    // and an error a negative size, and both drop the connection.
    const ssize_t size = ::recv(connection.socket, chunk, sizeof chunk, 0);
    if (size <= 0) return false;

    std::string& unread = connection.unread.append(chunk, size);
    // One read may hold several frames or part of one. Of 30 bytes starting with a 20-byte text,
    // 24 are handled and erased, and the other 6 wait for the next read.
    while (unread.size() >= kHeaderBytes) {
        std::uint32_t length = 0;
        std::memcpy(&length, unread.data(), kHeaderBytes);
        length = ntohl(length);
        // Checked before the text has arrived, so an oversized frame ends the connection instead
        // of being collected.
        if (length > kMaxIncomingBytes) return false;
        if (unread.size() < kHeaderBytes + length) break;
        handleFrame(connection, unread.substr(kHeaderBytes, length));
        unread.erase(0, kHeaderBytes + length);
    }
    return true;
}

void PushServer::handleFrame(Connection& connection, const std::string& text) {
    // Parsing without exceptions gives a discarded value for bad JSON, which is no object. Looking
    // up a missing key below adds a null, which fails the comparison. Such frames are skipped and
    // the connection stays open.
    Json message = Json::parse(text, nullptr, false);
    if (!message.is_object() || message["type"] != 1 || !message["playerId"].is_number_integer()) return;
    const int playerId = message["playerId"];

    std::unique_lock lock(m_mutex);
    // True when the player changes: heartbeats from 7, 7 and 9 give true, false and true.
    const bool isFirst = std::exchange(connection.playerId, playerId) != playerId;
    if (isFirst) connection.welcomed = false;
    lock.unlock();
    const bool answered = !m_traffic.strikes(Fault::Kind::Drop, kHeartbeat);
    if (answered) m_onHeartbeat(playerId, connection.server, isFirst);
    // The player is compared again because a push sent while the lock was free may have taken it
    // from the connection.
    lock.lock();
    // A tick before the first answer would come before what connecting does, such as counting a round as told.
    if (answered && connection.playerId == playerId) connection.welcomed = true;
    lock.unlock();
    // Recorded last, answered or not, so an entry for an answered heartbeat appears only after the
    // handler has returned.
    m_traffic.record({"push", kHeartbeat, {std::to_string(playerId)}, connection.server});
}

}  // namespace sandbox
