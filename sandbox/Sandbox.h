#pragma once

#include "sandbox/core/Command.h"
#include "sandbox/domain/Player.h"
#include "sandbox/transport/Traffic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Game;

/// How a sandbox is started.
struct Options {
    /// The loopback port of the HTTP servers. Each server's push port follows it, server 1 on the port above, so that
    /// a client finds its push link again when the sandbox is started again on the same port. 0 picks free ones.
    int port = 0;
    /// The folder of the database; with none, state lasts as long as the sandbox.
    std::string dataDir;
    /// The built sample pack; by default the one of this build.
    std::string packDir;
    /// The tree that the download server offers; by default the pack's.
    std::string downloadDir;
    int passwordRounds = 100'000;
    /// Seconds since 1970 at which the clock stands still; by default it runs.
    std::optional<std::int64_t> time;
    std::optional<std::uint32_t> seed;
    /// Off by default, because requests hold passwords.
    bool recordRequests = false;

    /// State in memory, cheap hashing, a clock that stands at the present, a fixed seed and recorded requests.
    static Options forTests();
};

/// The game, SDK, list, download and push servers, running on loopback for as long as this object lives.
/// Every member may be called from any thread.
class Sandbox {
public:
    /// Throws `std::runtime_error`, with one line for the user, when it cannot start.
    explicit Sandbox(const Options& options = {});
    ~Sandbox();

    /// Servers are numbered from 1. They share their players, and each has a push port of its own.
    std::string serverListUrl() const;
    std::string gameUrl(int server = 1) const;
    std::string downloadUrl() const;
    int pushPort(int server = 1) const;

    /// The password of "veteran" and "rival".
    static std::string password();

    /// A copy of the player that an account owns. Throws for an unknown account.
    Player player(const std::string& account);
    /// Changes the player that an account owns. An unknown account is first opened: with `password()`, a hero,
    /// and every tutorial behind it.
    void arrange(const std::string& account, const std::function<void(Player&)>& change);
    void arrange(const std::string& account, const std::function<void(Game&, Player&)>& change);
    /// Reads or changes anything, in one transaction.
    void transact(const std::function<void(Game&)>& work);
    /// Runs a command as another client would, without the wire, and returns its reply envelope as JSON text.
    std::string call(const std::string& service, const std::string& method, std::vector<Param> params = {},
                     int server = 1);

    std::int64_t now() const;
    /// Stops the clock at this many seconds since 1970.
    void setTime(std::int64_t seconds);
    void advanceTime(std::int64_t seconds);
    void setSeed(std::uint32_t seed);

    /// Whether a push connection has sent a heartbeat for this player and is still open.
    bool isConnected(int playerId) const;
    /// Sends one frame to the player's push connections.
    void push(int playerId, const std::string& text);

    /// What has been received so far, oldest first.
    std::vector<Request> requests() const;
    /// Those after the first `count`.
    std::vector<Request> requestsAfter(std::size_t count) const;
    /// Those with this method.
    std::vector<Request> requests(const std::string& method) const;

    void inject(Fault fault);
    /// Also lets delayed replies go.
    void clearFaults();
    /// Every JSON text that leaves from now on passes through `rewriter`, one at a time.
    void setRewriter(Rewriter rewriter);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace sandbox
