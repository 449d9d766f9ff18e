/*
 * Assembles a realm, a push server, an HTTP server and a traffic record shared by both servers,
 * and forwards the public calls to them. Work on the game state runs in the realm, whose pushes
 * leave through the push server. In the other direction, heartbeats and ticks from the push server
 * become work in the realm. A command given to `call` goes to the realm directly and does not pass
 * the HTTP server.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/core/Realm.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/services/GuideService.h"
#include "sandbox/transport/HttpServer.h"
#include "sandbox/transport/PushServer.h"
#include "velmora/Settings.h"

#include <ctime>

namespace sandbox {
namespace {

Options withDefaults(Options options) {
    // The pack folder is settled first because the download folder derives from it: a packDir of
    // "/tmp/pack" with no downloadDir gives "/tmp/pack/download".
    if (options.packDir.empty()) options.packDir = velmora::settings::kPackDir;
    if (options.downloadDir.empty()) options.downloadDir = options.packDir + "/download";
    return options;
}

void answerHeartbeat(Game& game, int playerId, bool isFirst) {
    Player& player = game.player(playerId);
    game.push(playerId, PushType::ServerTime, {{"time", game.now()}});
    // The first heartbeat fires two events, Connected before Heartbeat; later ones fire Heartbeat
    // alone.
    if (isFirst) game.registry().fire(Registry::Event::Connected, game, player);
    game.registry().fire(Registry::Event::Heartbeat, game, player);
}

}  // namespace

Options Options::forTests() {
    // The clock is read once, so time stands still within a sandbox but still differs from one run
    // to the next. A test that depends on a certain date has to set it.
    return {.passwordRounds = 1, .time = std::time(nullptr), .seed = 1, .recordRequests = true};
}

/// In the order in which they need one another; the realm has no pushes to send before the servers run.
struct Sandbox::Parts {
    // With port 8000 the push ports start at 8001, while 0 stays 0 so that free ones are picked.
    // Members are destroyed in reverse order of declaration, so the servers go before the realm
    // and the traffic record that they refer to.
    explicit Parts(const Options& options)
        : traffic(options.recordRequests),
          realm(options, [this](const Push& push) { pushes.send(push); }),
          pushes(kServerCount, options.port == 0 ? 0 : options.port + 1, traffic,
                 std::bind_front(&Parts::onHeartbeat, this), std::bind_front(&Parts::onTick, this)),
          http(options, realm, pushes, traffic) {}

    void onHeartbeat(int playerId, int server, bool isFirst) {
        hook(server, [&](Game& game) { answerHeartbeat(game, playerId, isFirst); });
    }

    void onTick(int playerId, int server) {
        hook(server, [&](Game& game) { game.registry().fire(Registry::Event::Tick, game, game.player(playerId)); });
    }

    // Runs event work through the realm with an empty reply. No client waits for this reply, so an
    // internal error is written to the traffic record, where a test can find it; other error codes
    // are dropped.
    void hook(int server, const std::function<void(Game&)>& work) {
        const Reply reply = realm.answer(
            [&](Game& game) {
                work(game);
                return Json();
            },
            server);
        if (reply.errorCode == kInternalError) traffic.record({"push", "hook", {}, server, kInternalError, reply.msg});
    }

    Traffic traffic;
    Realm realm;
    PushServer pushes;
    HttpServer http;
};

Sandbox::Sandbox(const Options& options) : m_parts(std::make_unique<Parts>(withDefaults(options))) {}
Sandbox::~Sandbox() = default;

std::string Sandbox::serverListUrl() const {
    return m_parts->http.listUrl();
}

std::string Sandbox::gameUrl(int server) const {
    return m_parts->http.gameUrl(server);
}

std::string Sandbox::downloadUrl() const {
    return m_parts->http.downloadUrl();
}

int Sandbox::pushPort(int server) const {
    return m_parts->pushes.port(server);
}

std::string Sandbox::password() {
    return velmora::settings::kSandboxPassword;
}

Player Sandbox::player(const std::string& account) {
    Player copy;
    // The copy is taken inside the transaction, so the caller's player is detached from the game:
    // changing it changes nothing there.
    transact([&](Game& game) { copy = playerOf(game, account); });
    return copy;
}

void Sandbox::arrange(const std::string& account, const std::function<void(Player&)>& change) {
    arrange(account, [&](Game&, Player& player) { change(player); });
}

void Sandbox::arrange(const std::string& account, const std::function<void(Game&, Player&)>& change) {
    // The check, the opening and the change share one transaction. The order matters, since the
    // guide can only be skipped for a player that createHero has made.
    transact([&](Game& game) {
        if (!hasAccount(game, account)) {
            createHero(game, signIn(game, account, password()), 0, account);
            skipGuide(game, playerOf(game, account));
        }
        change(game, playerOf(game, account));
    });
}

void Sandbox::transact(const std::function<void(Game&)>& work) {
    m_parts->realm.transact(work);
}

std::string Sandbox::call(const std::string& service, const std::string& method, std::vector<Param> params,
                          int server) {
    return m_parts->realm.run({service, method, std::move(params)}, server).text();
}

std::int64_t Sandbox::now() const {
    return m_parts->realm.now();
}

void Sandbox::setTime(std::int64_t seconds) {
    m_parts->realm.setTime(seconds);
    // What falls due at the new time is pushed at once, as it would be when the clock had run there.
    m_parts->pushes.tick();
}

void Sandbox::advanceTime(std::int64_t seconds) {
    // Goes through setTime, so advancing a running clock also stops it.
    setTime(now() + seconds);
}

void Sandbox::setSeed(std::uint32_t seed) {
    m_parts->realm.setSeed(seed);
}

bool Sandbox::isConnected(int playerId) const {
    return m_parts->pushes.isConnected(playerId);
}

void Sandbox::push(int playerId, const std::string& text) {
    // The text goes out as the caller wrote it, and the type is just the enum's zero value.
    m_parts->pushes.send({playerId, PushType{}, text});
}

std::vector<Request> Sandbox::requests() const {
    return m_parts->traffic.requests();
}

std::vector<Request> Sandbox::requestsAfter(std::size_t count) const {
    return m_parts->traffic.requests(count);
}

std::vector<Request> Sandbox::requests(const std::string& method) const {
    std::vector<Request> found = requests();
    // Filters a copy, so the record keeps its requests, and those found stay in order of arrival.
    std::erase_if(found, [&](const Request& request) { return request.method != method; });
    return found;
}

void Sandbox::inject(Fault fault) {
    m_parts->traffic.inject(std::move(fault));
}

void Sandbox::clearFaults() {
    m_parts->traffic.clearFaults();
}

void Sandbox::setRewriter(Rewriter rewriter) {
    m_parts->traffic.setRewriter(std::move(rewriter));
}

}  // namespace sandbox
