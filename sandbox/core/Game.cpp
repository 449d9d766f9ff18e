/*
 * Gives one transaction its records, clock, random numbers and pushes. A record is read from the
 * store at its first use and then kept in m_documents as a live object, beside the text it came
 * from. Callers change that object in place, and only flush writes, by comparing its new text with
 * the old. Counters for ids are records too, so without a flush they do not advance either.
 */
#include "sandbox/core/Game.h"

#include "sandbox/core/Days.h"
#include "sandbox/core/Store.h"
#include "sandbox/domain/Records.h"

#include <mutex>
#include <set>
#include <typeindex>

namespace sandbox {
namespace {

constexpr int kSecondsPerStamina = 5 * 60;
constexpr int kSecondsPerEnergy = 15 * 60;
constexpr int kBroadcastSpeed = 100;

struct Counters {
    std::map<std::string, int> last;
};
SANDBOX_RECORD(Counters, last)

/// Records are stored under the bare name of their type, so two services must not choose the same one.
void claimName(const std::string& name, std::type_index type) {
    // Shared by every Game in the process, hence the lock.
    static std::mutex mutex;
    static std::map<std::string, std::type_index> owners;
    const std::scoped_lock lock(mutex);
    // The first type to use a name keeps it. The same type may claim it again; another one throws.
    if (owners.try_emplace(name, type).first->second != type)
        throw std::logic_error("two kinds of record are named " + name);
}

}  // namespace

Game::Game(const Context& context) : m_context(context) {}
Game::~Game() = default;

int Game::today() const {
    // At 57600 seconds, which is 16:00 UTC, adding 28800 gives 86400 and so day 1; a second
    // earlier it is still day 0.
    return static_cast<int>((now() + kDayOffset) / kSecondsPerDay);
}

// An empty or reversed range gives `low` without drawing a number, which also keeps the remainder
// from dividing by zero.
int Game::random(int low, int high) {
    // Not a standard distribution: those differ between libraries, and a seed should mean the same everywhere.
    return high <= low ? low : low + static_cast<int>(m_context.random() % static_cast<unsigned>(high - low + 1));
}

int Game::nextId(const std::string& name) {
    // A name not seen before starts at 0, so its first id is 1.
    return ++state<Counters>().last[name];
}

Player& Game::player(int id) {
    Player* player = find<Player>(id);
    require(player != nullptr, "There is no such player.");
    // Recovery is worked out whenever the player is asked for, so code that reaches the record by
    // find or all may see older values.
    player->stamina.recover(now(), kMaxStamina, kSecondsPerStamina);
    player->energy.recover(now(), kMaxEnergy, kSecondsPerEnergy);
    return *player;
}

std::vector<Player*> Game::players() {
    std::vector<Player*> found;
    for (const Player* each : all<Player>())
        if (each->hasHero()) found.push_back(&player(each->id));
    return found;
}

void Game::push(int playerId, PushType type, Json members) {
    members["type"] = type;
    m_pushes.push_back({playerId, type, print(members)});
}

void Game::broadcast(const std::string& text, int playerId) {
    const Json message = {
        {"id", nextId("broadcast")}, {"type", 1}, {"context", text}, {"count", 1}, {"speed", kBroadcastSpeed}};
    push(playerId, PushType::Broadcast, {{"msg", Json::array({message})}});
}

std::vector<Push> Game::flush() {
    for (const auto& [key, document] : m_documents) {
        // An erased record is deleted only if the store had it; one both created and erased in
        // this transaction was never written.
        if (!document.record) {
            if (!document.stored.empty()) m_context.store.erase(key.first, key.second);
            continue;
        }
        Json json;
        document.type->write(json, document.record.get());
        // A new record has no stored text, so it is written even if it still holds its defaults.
        if (const std::string body = print(json); body != document.stored)
            m_context.store.write(key.first, key.second, body);
    }
    // This destroys the live records, so references to them must not be used after a flush.
    m_documents.clear();
    return std::exchange(m_pushes, {});
}

int Game::idOf(const Player& player) {
    return player.id;
}

Game::Document& Game::document(const RecordType& type, int id) {
    claimName(type.name, type.type);
    // The entry stays even when the store has nothing, so a missing record is looked up only once.
    const auto [entry, isNew] = m_documents.try_emplace({type.name, id}, Document{&type});
    Document& document = entry->second;
    if (!isNew) return document;
    if (auto body = m_context.store.read(type.name, id)) {
        document.stored = std::move(*body);
        document.record = type.make();
        type.read(Json::parse(document.stored), document.record.get());
    }
    return document;
}

void* Game::open(const RecordType& type, int id, bool create) {
    Document& found = document(type, id);
    if (!found.record && create) found.record = type.make();
    return found.record.get();
}

std::vector<int> Game::ids(const RecordType& type) {
    const std::vector<int> stored = m_context.store.ids(type.name);
    std::set<int> ids(stored.begin(), stored.end());
    // The store does not yet know what this transaction did, so records created here are added and
    // erased ones taken out.
    for (const auto& [key, document] : m_documents) {
        if (key.first != type.name) continue;
        if (document.record)
            ids.insert(key.second);
        else
            ids.erase(key.second);
    }
    return {ids.begin(), ids.end()};
}

void Game::erase(const RecordType& type, int id) {
    // Moving the record out leaves a null one behind, which flush takes for a deletion, while
    // m_erased keeps the object alive for those who still refer to it.
    m_erased.push_back(std::move(document(type, id).record));
}

}  // namespace sandbox
