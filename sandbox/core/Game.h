#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/core/Refusal.h"

#include <cstdint>
#include <memory>
#include <random>
#include <typeinfo>
#include <vector>

namespace sandbox {

class Registry;
class Store;
class World;
struct Player;

/// The "type" of a push frame.
enum class PushType {
    ServerTime = 1,
    ActivityMessage = 2,
    ActivityState = 3,
    BossFound = 6,
    AccountUsedElsewhere = 7,
    FriendRequests = 8,
    ActivityFriendRequests = 9,
    BoardMessages = 10,
    Broadcast = 11,
    MoneyExchange = 20,
};

/// A frame on its way to a player's connections.
struct Push {
    static constexpr int kEveryone = 0;

    int playerId;
    PushType type;
    std::string text;
};

/// The game as one transaction sees it. Records are loaded when asked for and changed in place; when the command
/// returns, those that changed are stored and its pushes go out. After a refusal neither happens.
class Game {
public:
    /// What a transaction runs against.
    struct Context {
        Store& store;
        const World& world;
        const Registry& registry;
        std::mt19937& random;
        std::int64_t now;
        int server;
        int passwordRounds;
    };

    explicit Game(const Context& context);
    ~Game();

    const World& world() const { return m_context.world; }
    const Registry& registry() const { return m_context.registry; }
    /// The server, 1 or 2, that the request came to.
    int server() const { return m_context.server; }
    int passwordRounds() const { return m_context.passwordRounds; }

    /// Seconds since 1970.
    std::int64_t now() const { return m_context.now; }
    /// The number of the day. A day begins at 16:00 UTC, when the client's daily countdowns run out.
    int today() const;

    /// From `low` to `high`, both included.
    int random(int low, int high);
    bool chance(int percent) { return random(1, 100) <= percent; }
    /// One element of a container that is not empty.
    template <class Container>
    decltype(auto) pick(Container& from) {
        return *std::next(from.begin(), random(0, static_cast<int>(from.size()) - 1));
    }

    /// A number from 1 up that has not been given out under this name before.
    int nextId(const std::string& name);

    /// The player, with stamina and energy recovered up to now. Refuses an unknown id.
    Player& player(int id);
    /// Every player who has a hero, by id.
    std::vector<Player*> players();

    /// The record of this type and id, which begins as `T{}`. Id 0 suits one that the whole server shares.
    template <class T>
    T& state(int id = 0) {
        return *static_cast<T*>(open(typeOf<T>(), id, true));
    }
    /// A player's record of this type.
    template <class T>
    T& state(const Player& player) {
        return state<T>(idOf(player));
    }
    /// Null when there is no such record.
    template <class T>
    T* find(int id) {
        return static_cast<T*>(open(typeOf<T>(), id, false));
    }
    /// Every record of this type, by id.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> records;
        for (const int id : ids(typeOf<T>())) records.push_back(find<T>(id));
        return records;
    }
    /// References to the record stay readable until the transaction ends.
    template <class T>
    void erase(int id) {
        erase(typeOf<T>(), id);
    }

    /// Sends `members`, an object, with its "type" added.
    void push(int playerId, PushType type, Json members = Json::object());
    /// Scrolls a line across the player's hub, or everyone's.
    void broadcast(const std::string& text, int playerId = Push::kEveryone);

    /// Writes the changed records and hands over the pushes.
    std::vector<Push> flush();

private:
    /// How to make, read and write one type of record.
    struct RecordType {
        const char* name;
        const std::type_info& type;
        std::shared_ptr<void> (*make)();
        void (*read)(const Json&, void*);
        void (*write)(Json&, const void*);
    };
    struct Document {
        const RecordType* type = nullptr;
        /// Null when there is no such record.
        std::shared_ptr<void> record;
        /// Empty when the database has none.
        std::string stored;
    };

    template <class T>
    static const RecordType& typeOf() {
        static const RecordType type{
            recordName(static_cast<const T*>(nullptr)), typeid(T),
            [] { return std::shared_ptr<void>(std::make_shared<T>()); },
            [](const Json& json, void* record) { from_json(json, *static_cast<T*>(record)); },
            [](Json& json, const void* record) { to_json(json, *static_cast<const T*>(record)); }};
        return type;
    }

    static int idOf(const Player& player);
    Document& document(const RecordType& type, int id);
    void* open(const RecordType& type, int id, bool create);
    std::vector<int> ids(const RecordType& type);
    void erase(const RecordType& type, int id);

    Context m_context;
    std::map<std::pair<std::string, int>, Document> m_documents;
    std::vector<std::shared_ptr<void>> m_erased;
    std::vector<Push> m_pushes;
};

}  // namespace sandbox
