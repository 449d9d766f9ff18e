// The item shop.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// Caps one purchase of an item whose limit is 0. A positive limit takes its place, even a larger
// one.
constexpr int kMostPerPurchase = 999;
constexpr int kSecondsPerWeek = 7 * 24 * 60 * 60;

/// Numbered as the client's "isDAy".
enum class Offer { Standing, Daily, Weekly };
// The first pair is also the fallback: a text that matches none of these is read as Standing. The
// shop list needs the number instead, so describe casts the value to int.
NLOHMANN_JSON_SERIALIZE_ENUM(Offer, {{Offer::Standing, "standing"}, {Offer::Daily, "daily"}, {Offer::Weekly, "weekly"}})

/// Mirrors content/goods/world/shop.yaml.
struct ShopItem {
    int id = 0;
    int price = 0;
    Offer offer = Offer::Standing;
    // 0 means no limit. For a daily or weekly offer this caps the total of the period; for a
    // standing one, which keeps no tally, it caps only a single purchase.
    int limit = 0;
    int icon = 0;
    // If empty, the shop list takes icon, name and description from the first prop in gives and
    // ignores the ones here. An offer that gives no props therefore needs a name.
    std::string name;
    std::string description;
    Reward gives;
};
SANDBOX_RECORD(ShopItem, id, price, offer, limit, icon, name, description, gives)

/// How many of a limited item a player has bought, and in which day or week.
struct ShopTally {
    // A day number for daily offers and a week number for weekly ones, so it means something only
    // together with the item's offer.
    int period = 0;
    int count = 0;
};
SANDBOX_RECORD(ShopTally, period, count)

struct ShopPurchases {
    std::map<int, ShopTally> byItem;
};
SANDBOX_RECORD(ShopPurchases, byItem)

const std::vector<ShopItem>& shopItems(const Game& game) {
    return game.world().read<std::vector<ShopItem>>("shop");
}

int thisWeek(const Game& game) {
    return static_cast<int>(game.now() / kSecondsPerWeek);
}

Json describe(const Game& game, const ShopItem& item) {
    std::string props;
    for (const auto& [id, count] : item.gives.props)
        props += (props.empty() ? "" : ";") + std::to_string(id) + "_" + std::to_string(count);
    const PropKind look = item.name.empty() ? game.world().prop(item.gives.props.begin()->first)
                                            : PropKind{item.icon, item.name, item.description};
    // Widened before multiplying, because week 3551 already starts at second 2147644800, beyond a
    // 32-bit int. Standing and daily offers are sent with the same week as their start and end.
    const std::int64_t weekStart = std::int64_t{thisWeek(game)} * kSecondsPerWeek;
    return {{"shopId", item.id},
            {"icon", look.id},
            {"name", look.name},
            {"description", look.description},
            {"price", item.price},
            {"isDAy", static_cast<int>(item.offer)},
            {"limits", item.limit},
            {"startTime", weekStart},
            {"endTime", weekStart + kSecondsPerWeek},
            {"treasureIds", props}};
}

Json getShopListForChche(Game& game, Player&) {
    Json list = Json::array();
    for (const ShopItem& item : shopItems(game)) list.push_back(describe(game, item));
    return {{"shopList", list}};
}

void countAgainstLimit(Game& game, const Player& player, const ShopItem& item, int count) {
    // The lower bound matters as much as the upper one: shop multiplies the price by this count
    // afterwards, and a negative count would turn the price into a gain.
    require(count >= 1 && count <= (item.limit > 0 ? item.limit : kMostPerPurchase),
            "You cannot buy that many at once.");
    if (item.offer == Offer::Standing || item.limit == 0) return;

    const bool daily = item.offer == Offer::Daily;
    const int period = daily ? game.today() : thisWeek(game);
    ShopTally& tally = game.state<ShopPurchases>(player).byItem[item.id];
    // Naming only the period sets count back to 0. With a daily limit of 5 and 3 already bought, 3
    // more make 6 and are refused; on the next day the tally restarts and the same 3 pass.
    if (tally.period != period) tally = {period};
    tally.count += count;
    require(tally.count <= item.limit, daily ? "That is over today's limit." : "That is over this offer's limit.");
}

Json shop(Game& game, Player& player, int itemId, int count) {
    const auto item = std::ranges::find(shopItems(game), itemId, &ShopItem::id);
    require(item != shopItems(game).end(), "The shop does not sell that.");
    countAgainstLimit(game, player, *item, count);
    player.spendMoney(item->price * count);

    Reward bought;
    for (int i = 0; i < count; ++i) bought += item->gives;
    // The reply can carry props and card space. Gold follows as a pending reward.
    const Json given = grant(game, player, {.props = bought.props, .cardSpace = bought.cardSpace});
    if (bought.gold > 0) postReward(game, player, Occasion::Purchase, {.gold = bought.gold, .reason = item->name});
    // Read after the payment and the grant, so the client gets the new balance and card space. An
    // offer without props yields an empty addTreasureList.
    return {{"money", player.money},
            {"cardNum", player.cardCapacity},
            {"addTreasureList", given.value("treasure", Json::array())}};
}

}  // namespace

void registerShopService(Registry& registry) {
    registry.command("shopService", "getShopListForChche", getShopListForChche);
    registry.command("shopService", "shop", shop);
}

}  // namespace sandbox
