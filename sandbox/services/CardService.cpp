// Looking at cards, and making them from pieces.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

/// The client does not say whose card it is.
Json getMyCardInfo(Game& game, int cardId) {
    // The caller is not a parameter here, so the search goes through every player. Each owner's
    // findCard is tried before that owner's warehouse, and the owner who matched is passed on to
    // describe.
    for (const Player* owner : game.players()) {
        if (const Card* card = owner->findCard(cardId)) return describe(game.world(), *owner, *card);
        // A waiting card sits in a parcel. The type is tested first, so the card id of another
        // sort of parcel is not compared.
        for (const Parcel& parcel : owner->warehouse)
            if (parcel.type == Parcel::Type::Card && parcel.card.id == cardId)
                return describe(game.world(), *owner, parcel.card);
    }
    refuse("That card is gone.");
}

// Describes a sample of the kind, so no owner is passed and nobody needs to have the card.
Json getCardInfoByCache(Game& game, int kind) {
    return describe(game.world(), sampleCard(game.world(), kind));
}

Json getPlayerChipList(Game& game, Player& player) {
    const World& world = game.world();
    Json list = Json::array();
    for (const auto& [id, count] : player.pieces) {
        // fusionForCardChip can bring a count down to 0 without erasing the entry, so empty
        // entries are left out here.
        if (count == 0) continue;
        const CardKind& kind = world.card(id);
        std::string param = std::to_string(id);
        // Appends the pieces needed, the quality and the value of a sample card to the id. Kind 7
        // with 10, 3 and 500 gives "7_10_3_500".
        for (const int number : {piecesNeeded(world, id), kind.quality, valueOf(world, sampleCard(world, id))})
            param += "_" + std::to_string(number);
        list.push_back({{"cardChipId", id}, {"num", count}, {"icon", id}, {"name", kind.name}, {"param", param}});
    }
    return list;
}

Json fusionForCardChip(Game& game, Player& player, int kind, int count) {
    const int needed = piecesNeeded(game.world(), kind);
    // Dividing the stock avoids multiplying a huge count before it is checked. With 25 pieces and
    // 10 needed the quotient is 2, so a count of 3 is refused.
    require(count >= 1 && count <= player.pieces[kind] / needed, "You do not have enough pieces.");
    player.pieces[kind] -= count * needed;
    // The vector names the kind once per card made, while deleteChipIds tells of pieces: two cards
    // of kind 7 at 10 pieces each give "7_20".
    return {{"reward", grant(game, player, {.cards = std::vector(count, kind)})},
            {"deleteChipIds", std::to_string(kind) + "_" + std::to_string(count * needed)}};
}

}  // namespace

void registerCardService(Registry& registry) {
    registry.command("playerCardService", "getMyCardInfo", getMyCardInfo);
    registry.command("cardService", "getCardInfoByCache", getCardInfoByCache);
    registry.command("playerChipService", "getPlayerChipList", getPlayerChipList);
    registry.command("playerChipService", "fusionForCardChip", fusionForCardChip);
}

}  // namespace sandbox
