// What the hub shows of a player.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// Answers the hub's requests about a player and saves the player's signature. The login reply
// joins the parts that services registered through loginInfo, such as the map service's "map",
// with the player and the cards. A player who connects is sent a welcome.
constexpr std::size_t kMaxSayBytes = 240;

Json getPlayerLoginInfo(Game& game, Player& player) {
    Json info;
    for (const auto& [member, supply] : game.registry().loginInfo()) info[member] = supply(game, player);
    // Set after the loop, so these two replace any part registered under the same name.
    info["player"] = describe(game.world(), player);
    info["playercard"] = describeCards(game.world(), player);
    return info;
}

Json getPlayerStaminaAndEnergy(Game&, Player& player) {
    return {{"stamina", player.stamina.value}, {"energy", player.energy.value}};
}

int getPlayerPower(Game& game, Player& player) {
    return powerOf(game.world(), player);
}

Json updatePlayerSay(Game&, Player& player, const std::string& say) {
    // The size is in bytes, so fewer than 240 characters fit when some take several bytes.
    require(say.size() <= kMaxSayBytes, "That is too long.");
    player.say = say;
    return {{"content", say}, {"status", "Your signature has been saved."}};
}

void welcome(Game& game, Player& player) {
    game.broadcast("Welcome to Velmora! Gather your cards and take back the night.", player.id);
}

}  // namespace

void registerPlayerService(Registry& registry) {
    registry.command("playerService", "getPlayerLoginInfo", getPlayerLoginInfo);
    registry.command("playerService", "getPlayerStaminaAndEnergy", getPlayerStaminaAndEnergy);
    registry.command("playerService", "getPlayerPower", getPlayerPower);
    registry.command("playerMessageService", "updatePlayerSay", updatePlayerSay);
    registry.on(Registry::Event::Connected, welcome);
}

}  // namespace sandbox
