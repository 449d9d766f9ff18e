#pragma once

#include "sandbox/core/Arguments.h"

#include <functional>
#include <tuple>

namespace sandbox {

struct BattleResult;
struct MapVisit;

/// What the services offer: their commands, and their share in the things that they do together.
class Registry {
public:
    using Handler = std::function<Json(Game&, const std::vector<Param>&)>;
    using Query = std::map<std::string, std::string>;
    using Endpoint = std::function<Json(Game&, const Query&)>;
    using Seeder = std::function<void(Game&)>;
    using PlayerHook = std::function<void(Game&, Player&)>;
    using PlayerInfo = std::function<Json(Game&, Player&)>;
    using Settlement = std::function<void(Game&, Player&, BattleResult&)>;
    using MapHook = std::function<void(Game&, Player&, const MapVisit&)>;

    /// Moments in a player's day that any number of services may act on.
    enum class Event {
        HeroCreated,
        LoggedIn,
        /// The first heartbeat of a push connection: from now on pushes arrive.
        Connected,
        /// Every heartbeat, the first included.
        Heartbeat,
        /// Once a second, and whenever the clock is set, for each player with a connection that has been welcomed.
        Tick,
    };

    /// Registers `Result function(Game&, parameters...)`. See `Arguments` for the types that a parameter can have.
    /// The result becomes the reply's "msg"; `void` gives an empty object.
    template <class Result, class... Parameters>
    void command(const std::string& service, const std::string& method, Result (*function)(Game&, Parameters...)) {
        rawCommand(service, method, [function](Game& game, const std::vector<Param>& params) -> Json {
            Arguments arguments(game, params);
            // Braces, because they are evaluated from left to right.
            std::tuple<Game&, decltype(arguments.next<Parameters>())...> values{game, arguments.next<Parameters>()...};
            arguments.finish();
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, std::move(values));
                return Json::object();
            } else {
                return std::apply(function, std::move(values));
            }
        });
    }
    /// For a command whose parameters no one signature describes.
    void rawCommand(const std::string& service, const std::string& method, Handler handler);
    /// Answers a plain GET of "<SDK server>/<name>?<query>", as a store would send it.
    void endpoint(const std::string& name, Endpoint endpoint);
    /// Runs once in the life of a database, after the players that it starts with have been made.
    void seed(const std::string& name, Seeder seeder);
    /// Supplies one member of the reply to "getPlayerLoginInfo".
    void loginInfo(const std::string& member, PlayerInfo info);
    void on(Event event, PlayerHook hook);
    /// Hears of every walk on the map, and may put its own encounters there (services/MapService.h).
    void onMap(MapHook hook) { m_mapHooks.push_back(std::move(hook)); }
    /// Says what follows from a battle of this kind, once it has been fought.
    void battle(const std::string& kind, Settlement settlement);

    /// These three refuse a name that nobody registered.
    const Handler& handler(const std::string& service, const std::string& method) const;
    const Endpoint& endpoint(const std::string& name) const;
    const Settlement& settlement(const std::string& kind) const;
    const std::map<std::string, Seeder>& seeders() const { return m_seeders; }
    const std::map<std::string, PlayerInfo>& loginInfo() const { return m_loginInfo; }
    void fire(Event event, Game& game, Player& player) const;
    void fire(const MapVisit& visit, Game& game, Player& player) const {
        for (const MapHook& hook : m_mapHooks) hook(game, player, visit);
    }

private:
    std::map<std::string, Handler> m_commands;
    std::map<std::string, Endpoint> m_endpoints;
    std::map<std::string, Seeder> m_seeders;
    std::map<std::string, PlayerInfo> m_loginInfo;
    std::map<std::string, Settlement> m_settlements;
    std::vector<std::pair<Event, PlayerHook>> m_hooks;
    std::vector<MapHook> m_mapHooks;
};

/// Calls `register<Name>Service` of every services/<Name>Service.cpp. The build writes it.
void registerServices(Registry& registry);

}  // namespace sandbox
