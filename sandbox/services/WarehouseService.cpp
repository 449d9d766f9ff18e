// The warehouse, where gifts and overflow wait to be taken.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

using Type = Parcel::Type;

/// The client shows the text of this refusal in a box.
constexpr int kCannotTake = 1;

// Reduces a card to its kind, which is enough to list it. To hand the card over, unpack passes on
// the stored card instead.
Reward contentsOf(const Parcel& parcel) {
    switch (parcel.type) {
        case Type::Prop: return {.props = {{parcel.prop, parcel.count}}};
        case Type::Card: return {.cards = {parcel.card.kind}};
        case Type::Gold: return {.gold = parcel.count};
        case Type::Money: return {.money = parcel.count};
    }
    return {};
}

Json getPlayerWarehouseList(Game& game, Player& player) {
    Json list = Json::array();
    for (const Parcel& parcel : player.warehouse) {
        // A parcel holds one sort of thing, so its contents come to a single item.
        const RewardItem item = itemsOf(game.world(), contentsOf(parcel)).at(0);
        list.push_back({{"warehouseId", parcel.id},
                        {"warehouseType", parcel.shelf},
                        {"type", parcel.type},
                        {"id", item.id},
                        {"icon", item.icon},
                        {"name", item.name},
                        {"num", item.count},
                        {"des", parcel.note},
                        {"createTime", parcel.arrived},
                        {"finishTime", parcel.arrived}});
    }
    return {{"list", list}};
}

/// Gives the contents, and returns the prop, the card or the new balance.
Json unpack(Game& game, Player& player, const Parcel& parcel) {
    // Must come before the general grant, which would get only the kind from contentsOf and not
    // this particular card.
    if (parcel.type == Type::Card) return grantCard(game, player, parcel.card);
    const Json given = grant(game, player, contentsOf(parcel));
    if (parcel.type == Type::Prop) return given["treasure"][0];
    // Gold and money are answered with the player's whole balance after the grant, not with the
    // amount in the parcel.
    return parcel.type == Type::Gold ? player.gold : player.money;
}

Json take(Game& game, Player& player, const Parcel& parcel) {
    // The parcel must not be a reference into player.warehouse: erasing moves or destroys the
    // elements there, and the parcel is still read afterwards. Both callers therefore pass a copy.
    std::erase_if(player.warehouse, [&](const Parcel& other) { return other.id == parcel.id; });
    return {{"removeWarehouse", parcel.id}, {"type", parcel.type}, {"msg", unpack(game, player, parcel)}};
}

// Only cards need room in the bag; props, gold and money can be taken even when it is full.
bool fits(const Player& player, const Parcel& parcel) {
    return parcel.type != Type::Card || !isBagFull(player);
}

Json removeWarehouse(Game& game, Player& player, int parcelId) {
    const auto found = std::ranges::find(player.warehouse, parcelId, &Parcel::id);
    require(found != player.warehouse.end(), "That has already been taken.");
    // Tested before take, so that a card without room stays in the warehouse.
    require(fits(player, *found), "Your card bag is full.", kCannotTake);
    // The copy outlives the erasure in take, after which found is no longer valid.
    return take(game, player, Parcel(*found));
}

Json removeWarehouseAll(Game& game, Player& player, int shelf) {
    Json list = Json::array();
    bool isFull = false;
    // Goes through a copy of the list, since take erases from the original during the loop.
    for (const Parcel& parcel : std::vector(player.warehouse)) {
        if (parcel.shelf != static_cast<Shelf>(shelf)) continue;
        // Asked anew for each parcel, because each card taken may fill the bag. With room for one
        // card and two cards on the shelf, the first is taken and the second stays, but props and
        // gold after it are still handed out. The reply then has isFull set to 1.
        if (!fits(player, parcel)) {
            isFull = true;
            continue;
        }
        Json taken = take(game, player, parcel);
        // Here, unlike when one is taken, a card comes in an array.
        if (parcel.type == Type::Card) taken["msg"] = Json::array({taken["msg"]});
        list.push_back(std::move(taken));
    }
    return {{"list", list}, {"isFull", isFull ? 1 : 0}};
}

Json getPlayerWareHouseCount(Game&, Player& player) {
    // Counts the parcels of all shelves together.
    return {{"warehouse", player.warehouse.size()}};
}

void seed(Game& game) {
    // Gives one player something on each of three shelves, so that taking a whole shelf can be
    // tried on the General, Temporary and Social ones.
    Player& player = veteran(game);
    deposit(game, player, {.money = 50, .gold = 8000, .props = {{7, 2}}}, Shelf::General, "For years of service");
    deposit(game, player, {.cards = {602, 802}}, Shelf::Temporary, "Your card bag was full.");
    deposit(game, player, {.props = {{26, 3}}}, Shelf::Social, "A gift from Isolde");
}

}  // namespace

void registerWarehouseService(Registry& registry) {
    registry.command("warehouseService", "getPlayerWarehouseList", getPlayerWarehouseList);
    registry.command("warehouseService", "removeWarehouse", removeWarehouse);
    registry.command("warehouseService", "removeWarehouseAll", removeWarehouseAll);
    registry.command("warehouseService", "getPlayerWareHouseCount", getPlayerWareHouseCount);
    registry.seed("warehouse", seed);
}

}  // namespace sandbox
