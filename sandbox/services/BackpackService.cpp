// The props that there are, those that a player holds, and making them from pieces.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

bool isUsedDirectly(PropType type) {
    return type == PropType::Stamina || type == PropType::Energy || type == PropType::Healing ||
           type == PropType::Reviving;
}

Json getTreasureAll(Game& game) {
    Json all = Json::array();
    for (const PropKind& prop : game.world().props())
        all.push_back({{"treasureId", prop.id},
                       {"icon", prop.id},
                       {"name", prop.name},
                       {"description", prop.description},
                       {"type", prop.type},
                       {"param", prop.param},
                       {"isDirectUse", isUsedDirectly(prop.type) ? 1 : 0},
                       {"isTrade", prop.trade ? 1 : 0}});
    return {{"treasure", all}};
}

Json getBackpackMap(Game&, Player& player) {
    Json held = Json::array();
    for (const auto& [id, count] : player.props) held.push_back({{"treasureId", id}, {"num", count}});
    return {{"playerBack", held}};
}

Json fusionForChip(Game& game, Player& player, int pieceId, int count) {
    const PropKind& piece = game.world().prop(pieceId);
    require(piece.type == PropType::Piece, "That item is not a piece of anything.");
    const std::vector<int> recipe = numbersIn(piece.param);
    const int whole = recipe.at(0);
    const int needed = recipe.at(1);
    require(count >= 1 && count <= player.propCount(pieceId) / needed, "You do not have enough pieces.");

    player.spendProp(pieceId, count * needed);
    Json reply = grant(game, player, {.props = {{whole, count}}});
    reply["deleteTreasureIds"] = std::to_string(pieceId) + "_" + std::to_string(count * needed);
    return reply;
}

}  // namespace

void registerBackpackService(Registry& registry) {
    registry.command("treasureService", "getTreasureAll", getTreasureAll);
    registry.command("playerBackpackService", "getBackpackMap", getBackpackMap);
    registry.command("playerBackpackService", "fusionForChip", fusionForChip);
}

}  // namespace sandbox
