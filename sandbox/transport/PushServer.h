#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sandbox {

class Traffic;
struct Push;

/// Accepts push connections, one port for each server, learns from their heartbeats whose they are, and sends frames.
class PushServer {
public:
    /// Called on the server's own thread.
    using HeartbeatHandler = std::function<void(int playerId, int server, bool isFirst)>;
    /// Called once a second on the server's own thread, and by `tick` on the caller's.
    using TickHandler = std::function<void(int playerId, int server)>;

    /// Server 1 listens on `firstPort`, the next on the port above, and so on; with 0, each on any free port. Throws
    /// `std::runtime_error`, with one line for the user, when a port is taken: a client keeps the port that it was
    /// given, so another would not be found.
    PushServer(int servers, int firstPort, Traffic& traffic, HeartbeatHandler onHeartbeat, TickHandler onTick);
    ~PushServer();

    int port(int server) const;
    bool isConnected(int playerId) const;
    void send(const Push& push);
    /// Calls the tick handler once for each player and server with a connection whose first heartbeat has been
    /// answered, so that what falls due on the clock is pushed as it comes rather than at a later heartbeat.
    void tick();

private:
    /// A descriptor that closes itself.
    class Descriptor {
    public:
        explicit Descriptor(int number);
        Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        operator int() const { return m_number; }

    private:
        int m_number;
    };
    struct Listener {
        /// 0 for any free port.
        explicit Listener(int wanted);

        Descriptor socket;
        int port = 0;
    };
    struct Connection {
        Connection(int accepted, int toServer) : socket(accepted), server(toServer) {}

        Descriptor socket;
        int server;
        std::string unread;
        /// 0 until the first heartbeat, and once the account has logged in elsewhere.
        int playerId = 0;
        /// Whether the heartbeat that gave it its player has been answered; until then it gets no ticks.
        bool welcomed = false;
    };

    static std::vector<Listener> listen(int servers, int firstPort);
    void serve();
    void accept(int server);
    /// False when the connection is to be dropped.
    bool receive(Connection& connection);
    void handleFrame(Connection& connection, const std::string& text);

    Traffic& m_traffic;
    const HeartbeatHandler m_onHeartbeat;
    const TickHandler m_onTick;
    const std::vector<Listener> m_listeners;
    const Descriptor m_stop;
    /// Only the server's thread changes the list, and other threads a connection's player; both under the mutex.
    mutable std::mutex m_mutex;
    std::list<Connection> m_connections;
    std::thread m_thread;
};

}  // namespace sandbox
