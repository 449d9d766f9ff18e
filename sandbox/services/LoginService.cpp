// Logging in, with an account or through a store, and choosing a hero.

#include "sandbox/services/GuideService.h"

#include "sandbox/Service.h"
#include "sandbox/core/Crypto.h"

namespace sandbox {
namespace {

struct StoreLogin {
    const char* service;
    const char* method;
    /// How many texts precede the server's index. The first says who the user is.
    int texts;
};

constexpr StoreLogin kStoreLogins[] = {
    {"nd91Service", "getUid", 2},   {"ucService", "getUcId", 1},   {"ppService", "getUid", 1},
    {"vadoRuvService", "login", 2}, {"qh360Service", "getUid", 1}, {"dkService", "getUid", 3},
    {"miService", "getUid", 3},     {"kyService", "login", 1},     {"tbService", "login", 2},
    {"azService", "getUid", 2},     {"wdjService", "login", 3},    {"oppoService", "login", 2},
    {"hwService", "login", 1},      {"lxService", "login", 1},     {"dlService", "login", 2},
    {"wanService", "login", 1},     {"qqService", "getUid", 2},    {"mzService", "getUid", 1},
    {"vivoService", "getUid", 1},   {"yywService", "getUid", 2},   {"sjService", "login", 3},
};

Json admit(Game& game, Player& player) {
    ++player.loginCount;
    player.lastLogin = game.now();
    game.push(player.id, PushType::AccountUsedElsewhere, {{"msg", "Your account has logged in somewhere else."}});
    game.registry().fire(Registry::Event::LoggedIn, game, player);
    return {{"playerId", player.id},
            {"isHero", player.hasHero() ? 1 : 0},
            {"nickName", player.name},
            {"guide", guideProgress(game, player)}};
}

Json login(Game& game, const std::string& account, const std::string& password, const std::string& /*platform*/) {
    return admit(game, signIn(game, account, password));
}

/// There is no store to ask, so whatever it is said to have answered is believed.
Json loginThroughStore(const StoreLogin& store, Game& game, const std::vector<Param>& params) {
    Arguments arguments(game, params);
    const std::string identity = arguments.next<std::string>();
    for (int text = 1; text < store.texts; ++text) arguments.next<std::string>();
    arguments.next<int>();
    arguments.finish();

    Player& player = signInThroughStore(game, store.service, identity);
    Json reply = admit(game, player);
    // Some stores want these back when the player pays.
    reply.update({{"uid", std::to_string(player.id)},
                  {"name", "player" + std::to_string(player.id)},
                  {"access_token", randomToken()},
                  {"refresh_token", randomToken()}});
    return reply;
}

Json addHeroPlayerCard(Game& game, Player& player, int role, const std::string& name) {
    createHero(game, player, role, name);
    return describe(game.world(), player, player.hero());
}

/// The sandbox sends no notifications to devices, so it has no use for the token.
void addPushTokens(Game&, Player&, const std::string& /*token*/) {}

}  // namespace

void registerLoginService(Registry& registry) {
    registry.command("loginService", "login", login);
    for (const StoreLogin& store : kStoreLogins)
        registry.rawCommand(store.service, store.method, std::bind_front(loginThroughStore, store));
    registry.command("playerCardService", "addHeroPlayerCard", addHeroPlayerCard);
    registry.command("pushNoticeService", "addPushTokens", addPushTokens);
}

}  // namespace sandbox
