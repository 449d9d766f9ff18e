/*
 * Runs game work as one transaction under one lock. transact() builds a Game for the work, flushes
 * it, commits, and only then hands the pushes to the courier. answer() adds the turning of
 * exceptions into error replies, and run() feeds it a registered handler. Services register before
 * the constructor seeds, because seeding walks the registry.
 */
#include "sandbox/core/Realm.h"

#include "sandbox/Sandbox.h"
#include "sandbox/domain/Accounts.h"

#include <ctime>
#include <set>

namespace sandbox {
namespace {

// Kept as game state, so a service that is added later still gets its seeder run.
struct Seeded {
    bool cast = false;
    std::set<std::string> services;
};
SANDBOX_RECORD(Seeded, cast, services)

void seed(Game& game) {
    auto& seeded = game.state<Seeded>();
    if (!std::exchange(seeded.cast, true)) seedCast(game);
    for (const auto& [name, seeder] : game.registry().seeders())
        if (seeded.services.insert(name).second) seeder(game);
}

}  // namespace

Realm::Realm(const Options& options, Courier courier)
    : m_world(options.packDir),
      m_passwordRounds(options.passwordRounds),
      m_store(options.dataDir),
      m_time(options.time),
      m_random(options.seed ? *options.seed : std::random_device()()) {
    registerServices(m_registry);
    // m_courier is still empty here, so pushes from seeding go nowhere.
    transact(seed);
    m_courier = std::move(courier);
}

void Realm::transact(const std::function<void(Game&)>& work, int server) {
    // Recursive, because now() locks it again below.
    const std::scoped_lock lock(m_mutex);
    Store::Transaction transaction(m_store);
    Game game({m_store, m_world, m_registry, m_random, now(), server, m_passwordRounds});
    work(game);
    // Flushed before the commit, so that a failure here still rolls everything back.
    const std::vector<Push> pushes = game.flush();
    transaction.commit();
    if (!m_courier) return;
    for (const Push& push : pushes) m_courier(push);
}

Reply Realm::answer(const std::function<Json(Game&)>& work, int server) {
    try {
        Reply reply;
        transact([&](Game& game) { reply.msg = work(game); }, server);
        return reply;
    } catch (const Refusal& refusal) {
        // Caught before std::exception, its base, to keep its own code.
        return {refusal.code(), refusal.what()};
    } catch (const std::exception& error) {
        return {kInternalError, std::string("The server failed: ") + error.what()};
    }
}

Reply Realm::run(const Command& command, int server) {
    return answer([&](Game& game) { return m_registry.handler(command.service, command.method)(game, command.params); },
                  server);
}

std::int64_t Realm::now() const {
    const std::scoped_lock lock(m_mutex);
    // A set time stands still until the next setTime().
    return m_time.value_or(std::time(nullptr));
}

void Realm::setTime(std::int64_t seconds) {
    const std::scoped_lock lock(m_mutex);
    m_time = seconds;
}

void Realm::setSeed(std::uint32_t seed) {
    const std::scoped_lock lock(m_mutex);
    m_random.seed(seed);
}

}  // namespace sandbox
