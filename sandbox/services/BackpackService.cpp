// The props that there are, those that a player holds, using them, and making them from pieces.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// Decides both the flag shown to the client and what useTreasure accepts. A type added here also
// needs its own branch in useTreasure, where whatever is neither stamina nor energy is treated as
// a prop for cards.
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

Json refill(Player& player, const PropKind& prop, Gauge& gauge, int maximum, const std::string& what) {
    // Checked before the prop is spent, so a full gauge costs nothing.
    require(gauge.value < maximum, "Your " + what + " is full.");
    player.spendProp(prop.id);
    // The param holds the amount to add, as text. What goes over the maximum is lost: with a
    // maximum of 100, 95 plus 20 ends at 100.
    gauge.value = std::min(gauge.value + std::stoi(prop.param), maximum);
    return {{"value", gauge.value}};
}

Json restoreCards(const World& world, Player& player, const PropKind& prop, const Json& choice) {
    // The client names the cards in a single string, which may hold several ids.
    const std::vector<int> ids = numbersIn(choice.value("playerCardId", ""));
    require(!ids.empty(), "Choose a card first.");
    Json healths = Json::array();
    for (const int id : ids) {
        Card& card = player.card(id);
        // Reviving works only on a fallen card, and healing only on one that is wounded but still
        // standing. One unsuitable card refuses the whole request.
        const bool needsIt = prop.type == PropType::Reviving ? card.fallen : !card.fallen && card.wounds > 0;
        require(needsIt, "That card does not need it.");
        heal(card);
        healths.push_back(healthOf(world, card));
    }
    // A param of "1" means that one prop serves however many cards were chosen. Otherwise each
    // card costs one, so three cards take three props.
    const bool servesAll = prop.param == "1";
    const int used = servesAll ? 1 : static_cast<int>(ids.size());
    player.spendProp(prop.id, used);
    return {{"num", used}, {"playerCardId", ids}, {"value", healths}};
}

Json useTreasure(Game& game, Player& player, int propId, std::optional<Json> choice) {
    const PropKind& prop = game.world().prop(propId);
    // A choice is demanded for stamina and energy too, although only restoreCards reads it. The
    // dereference below relies on this check.
    require(isUsedDirectly(prop.type) && choice, "That item cannot be used here.");
    Json reply = prop.type == PropType::Stamina  ? refill(player, prop, player.stamina, kMaxStamina, "stamina")
                 : prop.type == PropType::Energy ? refill(player, prop, player.energy, kMaxEnergy, "energy")
                                                 : restoreCards(game.world(), player, prop, *choice);
    reply.update({{"treasureId", prop.id}, {"type", prop.type}});
    return reply;
}

Json fusionForChip(Game& game, Player& player, int pieceId, int count) {
    const PropKind& piece = game.world().prop(pieceId);
    require(piece.type == PropType::Piece, "That item is not a piece of anything.");
    // The param of a piece holds two numbers: the id of the whole prop, then how many pieces make
    // one. With fewer than two, at() throws before anything is spent.
    const std::vector<int> recipe = numbersIn(piece.param);
    const int whole = recipe.at(0);
    const int needed = recipe.at(1);
    // Dividing the pieces held, instead of multiplying the requested count, keeps a huge count
    // from overflowing. With 25 pieces and 10 needed, 25 / 10 allows 2. A count of zero or less is
    // refused as well.
    require(count >= 1 && count <= player.propCount(pieceId) / needed, "You do not have enough pieces.");

    player.spendProp(pieceId, count * needed);
    Json reply = grant(game, player, {.props = {{whole, count}}});
    // Tells the client which pieces to remove, as id and number: two fusions of piece 7 at 10 each
    // give "7_20".
    reply["deleteTreasureIds"] = std::to_string(pieceId) + "_" + std::to_string(count * needed);
    return reply;
}

}  // namespace

void registerBackpackService(Registry& registry) {
    registry.command("treasureService", "getTreasureAll", getTreasureAll);
    registry.command("playerBackpackService", "getBackpackMap", getBackpackMap);
    registry.command("playerBackpackService", "useTreasure", useTreasure);
    registry.command("playerBackpackService", "fusionForChip", fusionForChip);
}

}  // namespace sandbox
