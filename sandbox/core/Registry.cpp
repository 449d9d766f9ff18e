/*
 * Holds the tables that services fill through registerServices() and that the game then looks up
 * by name. A name is unique within its table: add() throws on a duplicate and lookUp() refuses a
 * missing one. Event hooks form a plain list instead, so that several can share an event.
 */
#include "sandbox/core/Registry.h"

#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

template <class T>
void add(std::map<std::string, T>& table, const std::string& name, T entry) {
    // emplace() leaves the first entry in place and reports the clash, so a later service cannot
    // silently replace an earlier one.
    if (!table.emplace(name, std::move(entry)).second) throw std::logic_error(name + " is registered twice");
}

// The reference points into the map itself and stays valid while further names are added.
template <class T>
const T& lookUp(const std::map<std::string, T>& table, const std::string& name, const std::string& what) {
    const auto found = table.find(name);
    require(found != table.end(), "Unknown " + what + " " + name + ".", kUnknownCommand);
    return found->second;
}

}  // namespace

void Registry::rawCommand(const std::string& service, const std::string& method, Handler handler) {
    add(m_commands, service + "." + method, std::move(handler));
}

void Registry::endpoint(const std::string& name, Endpoint endpoint) {
    add(m_endpoints, name, std::move(endpoint));
}

void Registry::seed(const std::string& name, Seeder seeder) {
    add(m_seeders, name, std::move(seeder));
}

void Registry::loginInfo(const std::string& member, PlayerInfo info) {
    add(m_loginInfo, member, std::move(info));
}

void Registry::on(Event event, PlayerHook hook) {
    m_hooks.emplace_back(event, std::move(hook));
}

void Registry::battle(const std::string& kind, Settlement settlement) {
    add(m_settlements, kind, std::move(settlement));
}

const Registry::Handler& Registry::handler(const std::string& service, const std::string& method) const {
    return lookUp(m_commands, service + "." + method, "command");
}

const Registry::Endpoint& Registry::endpoint(const std::string& name) const {
    return lookUp(m_endpoints, name, "endpoint");
}

const Registry::Settlement& Registry::settlement(const std::string& kind) const {
    return lookUp(m_settlements, kind, "kind of battle");
}

void Registry::fire(Event event, Game& game, Player& player) const {
    // Hooks run in the order of registration, and an exception from one skips the rest.
    for (const auto& [when, hook] : m_hooks)
        if (when == event) hook(game, player);
}

}  // namespace sandbox
