#pragma once

#include "sandbox/core/Game.h"
#include "sandbox/core/Registry.h"
#include "sandbox/core/Store.h"
#include "sandbox/domain/World.h"

#include <mutex>

namespace sandbox {

struct Options;

/// The envelope of a reply.
struct Reply {
    int errorCode = 0;
    /// The payload, or the error text.
    Json msg;

    std::string text() const { return print({{"errorCode", errorCode}, {"msg", msg}}); }
};

/// The game without the network: state, rules, clock and dice, serving one transaction at a time.
class Realm {
public:
    using Courier = std::function<void(const Push&)>;

    /// Seeds whatever the database has not been seeded with. `courier` is given the pushes of later transactions.
    Realm(const Options& options, Courier courier);

    /// Whatever `work` throws passes through, and leaves the state as it was.
    void transact(const std::function<void(Game&)>& work, int server = 1);
    /// Likewise, but what is thrown becomes an error envelope.
    Reply answer(const std::function<Json(Game&)>& work, int server = 1);
    Reply run(const Command& command, int server = 1);

    std::int64_t now() const;
    void setTime(std::int64_t seconds);
    void setSeed(std::uint32_t seed);

private:
    const World m_world;
    const int m_passwordRounds;
    Registry m_registry;
    Courier m_courier;

    mutable std::recursive_mutex m_mutex;
    Store m_store;
    std::optional<std::int64_t> m_time;
    std::mt19937 m_random;
};

}  // namespace sandbox
