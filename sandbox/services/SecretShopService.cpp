// The mystery shop, whose shelf is drawn by lot, and the arena's shop, which sells the same goods to all.

#include <algorithm>
#include <numeric>

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// These are numbered as the client's.
enum class ShopType { Mystery, Arena };
// An offer does not name its currency; currencyOf derives it from the item that the price consists
// of.
enum class Currency { StarSand = 1, Money = 2, Renown = 3 };
enum class GoodsType { Prop = 1, Card = 2, Piece = 8 };

constexpr int kStarSandProp = 34;
constexpr int kRenownProp = 35;
constexpr int kRefreshPrice = 20;

// These mirror content/giftbag/world/secretshops.yaml.
struct SecretOffer {
    Reward gives;
    /// Gems, star sand or renown.
    Reward costs;
    // Counted for each player separately, against the purchases in that player's SecretCustomer.
    int stock = 1;
    /// Whether the stock is back every day.
    bool daily = true;
};
SANDBOX_RECORD(SecretOffer, gives, costs, stock, daily)

struct SecretShops {
    // The most offers on the shelf at once; a shorter list of offers is shown whole.
    int shelfSize = 0;
    int freeRefreshes = 0;
    int refreshSeconds = 1;
    std::vector<SecretOffer> mystery;
    std::vector<SecretOffer> arena;
};
SANDBOX_RECORD(SecretShops, shelfSize, freeRefreshes, refreshSeconds, mystery, arena)

/// An offer's id is its place in its shop's list, from 1.
struct SecretCustomer {
    int day = 0;
    std::vector<int> shelf;
    /// Counts by offer id, for each `ShopType`.
    std::array<std::map<int, int>, 2> bought;
    // Free refreshes used and not yet returned. customerOf lowers this as time passes.
    int refreshesUsed = 0;
    /// When the refresh that is now coming back began to.
    std::int64_t since = 0;
};
SANDBOX_RECORD(SecretCustomer, day, shelf, bought, refreshesUsed, since)

const SecretShops& shops(const Game& game) {
    return game.world().read<SecretShops>("secretshops");
}

ShopType shopType(int number) {
    // Checked before the cast, because the type is also used as an index into the two maps of
    // `bought`.
    require(number == 0 || number == 1, "There is no such shop.");
    return static_cast<ShopType>(number);
}

const SecretOffer& offerOf(const Game& game, ShopType type, int id) {
    // Ids start at 1 and the list at 0, so offer 1 is element 0.
    return (type == ShopType::Mystery ? shops(game).mystery : shops(game).arena).at(id - 1);
}

std::vector<int> idsOf(const std::vector<SecretOffer>& offers) {
    std::vector<int> ids(offers.size());
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

std::map<int, int>& boughtIn(SecretCustomer& customer, ShopType type) {
    return customer.bought.at(static_cast<std::size_t>(type));
}

// Draws without repeats by taking each picked id out of the pool. The loop ends when the shelf is
// full or the pool runs dry.
void drawShelf(Game& game, SecretCustomer& customer) {
    std::vector<int> pool = idsOf(shops(game).mystery);
    customer.shelf.clear();
    while (!pool.empty() && std::ssize(customer.shelf) < shops(game).shelfSize) {
        customer.shelf.push_back(game.pick(pool));
        std::erase(pool, customer.shelf.back());
    }
    // The counts belong to the old shelf, so an offer that is drawn again has its full stock.
    boughtIn(customer, ShopType::Mystery).clear();
}

/// The player's record, brought up to now.
SecretCustomer& customerOf(Game& game, const Player& player) {
    auto& customer = game.state<SecretCustomer>(player);
    // A new player has an empty shelf and gets the first one here, without using a refresh.
    if (customer.shelf.empty()) drawShelf(game, customer);
    // On the first call of a day, the arena's counts for daily offers are forgotten and the others
    // kept. The mystery shop's counts last as long as its shelf.
    if (std::exchange(customer.day, game.today()) != game.today())
        std::erase_if(boughtIn(customer, ShopType::Arena),
                      [&](const auto& bought) { return offerOf(game, ShopType::Arena, bought.first).daily; });

    const int period = shops(game).refreshSeconds;
    // Returns one refresh for each full period and keeps the remainder. With a period of 3600, two
    // used, `since` at 0 and the time at 4000, one comes back and `since` becomes 3600, so the
    // next is due at 7200.
    for (; customer.refreshesUsed > 0 && customer.since + period <= game.now(); customer.since += period)
        --customer.refreshesUsed;
    // With nothing to return, the start moves along with the present time, so the next refresh to
    // be used waits a full period.
    if (customer.refreshesUsed == 0) customer.since = game.now();
    return customer;
}

std::vector<int> onSale(const Game& game, const SecretCustomer& customer, ShopType type) {
    return type == ShopType::Mystery ? customer.shelf : idsOf(shops(game).arena);
}

RewardItem priceOf(const Game& game, const SecretOffer& offer) {
    // A price is a single item. Whatever else the costs contain is ignored, and an offer without a
    // cost would make at(0) throw.
    return itemsOf(game.world(), offer.costs).at(0);
}

Currency currencyOf(const RewardItem& price) {
    // Any item other than the two props counts as money.
    return price.id == kStarSandProp ? Currency::StarSand
           : price.id == kRenownProp ? Currency::Renown
                                     : Currency::Money;
}

Json getPlayerSand(Game& game, Player& player, int number) {
    using Kind = RewardItem::Kind;
    const ShopType type = shopType(number);
    SecretCustomer& customer = customerOf(game, player);
    Json list = Json::array();
    for (const int id : onSale(game, customer, type)) {
        const SecretOffer& offer = offerOf(game, type, id);
        const RewardItem item = itemsOf(game.world(), offer.gives).at(0);
        const RewardItem price = priceOf(game, offer);
        // An offer that has not been bought yet gets an entry of 0 from the lookup, leaving its
        // whole stock.
        const int left = offer.stock - boughtIn(customer, type)[id];
        const GoodsType goods = item.kind == Kind::Card    ? GoodsType::Card
                                : item.kind == Kind::Piece ? GoodsType::Piece
                                                           : GoodsType::Prop;
        // The client reads a piece's id from "objCardId" and any other item's from "objId".
        // "status" turns to 1 when nothing is left.
        list.push_back({{"sandId", id},
                        {"objType", goods},
                        {goods == GoodsType::Piece ? "objCardId" : "objId", item.id},
                        {"objIcon", item.icon},
                        {"objQuality", item.quality},
                        {"objNum", item.count},
                        {"objName", item.name},
                        {"changeType", currencyOf(price)},
                        {"changeNum", price.count},
                        {"changeIcon", price.icon},
                        {"remainNum", left},
                        {"status", left > 0 ? 0 : 1},
                        {"type", offer.daily ? 0 : 1}});
    }
    return list;
}

Json exchangeSand(Game& game, Player& player, int id, int number) {
    const ShopType type = shopType(number);
    SecretCustomer& customer = customerOf(game, player);
    // For the mystery shop this limits purchases to the current shelf. For both shops it also
    // ensures that the id is in range for offerOf.
    require(std::ranges::count(onSale(game, customer, type), id) > 0, "That is no longer on offer.");
    const SecretOffer& offer = offerOf(game, type, id);
    require(++boughtIn(customer, type)[id] <= offer.stock, "That is sold out.");

    const RewardItem price = priceOf(game, offer);
    const bool inMoney = currencyOf(price) == Currency::Money;
    inMoney ? player.spendMoney(price.count) : player.spendProp(price.id, price.count);
    // The client adds the goods itself, so this is the balance without them.
    const int balance = inMoney ? player.money : player.propCount(price.id);
    return {{"exchangeNum", balance}, {"reward", grant(game, player, offer.gives)}};
}

int refreshPlayerSand(Game& game, Player& player, int paid) {
    // Brings back the refreshes that are due before the free ones are counted.
    SecretCustomer& customer = customerOf(game, player);
    if (paid != 0)
        player.spendMoney(kRefreshPrice);
    else
        require(++customer.refreshesUsed <= shops(game).freeRefreshes, "You have no free refresh left.");
    // Reached by the paid and the free way alike. A paid refresh leaves `refreshesUsed` as it was.
    drawShelf(game, customer);
    return player.money;
}

Json getPlayerTimeAndCount(Game& game, Player& player) {
    const SecretCustomer& customer = customerOf(game, player);
    // With two of five free refreshes used, "count" is 3. "endTime" is when the next one returns,
    // or a full period from now if none is used.
    return {{"count", shops(game).freeRefreshes - customer.refreshesUsed},
            {"maxCount", shops(game).freeRefreshes},
            {"endTime", customer.since + shops(game).refreshSeconds}};
}

}  // namespace

void registerSecretShopService(Registry& registry) {
    registry.command("sandService", "getPlayerSand", getPlayerSand);
    registry.command("sandService", "exchangeSand", exchangeSand);
    registry.command("sandService", "refreshPlayerSand", refreshPlayerSand);
    registry.command("sandService", "getPlayerTimeAndCount", getPlayerTimeAndCount);
}

}  // namespace sandbox
