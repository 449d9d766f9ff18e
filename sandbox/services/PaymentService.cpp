// Orders for gems, and the stores' word that they have been paid. There is no store to ask, so that word is believed.

#include <charconv>

#include "sandbox/Service.h"
#include "sandbox/services/Milestones.h"

namespace sandbox {
namespace {

// Opens orders for an amount and turns a store's notification of payment into gems. An order is
// kept in the game's state under a small id, and the client receives that id as an eleven-digit
// number, or as the same number padded to 32 characters. A notification with either form is mapped
// back to the id. Stores without orders name the user and the amount instead, and both ways end in
// `credit`.
constexpr std::size_t kTextOrderLength = 32;
// Needs 64 bits. Adding an id to it gives eleven digits, and subtracting it gives the id back.
constexpr std::int64_t kFirstNumberOrder = 10'000'000'000;

constexpr const char* kStoresWithOrders[] = {"pp", "91", "qh360", "dk", "mi",  "az",   "wdj", "oppo",
                                             "ky", "tb", "hw",    "lx", "wan", "vivo", "yyw", "sj"};
constexpr const char* kStoresWithoutOrders[] = {"uc", "dl", "mz"};

/// Mirrors content/goods/world/recharge.yaml.
struct Recharge {
    int gemsPerUnit = 0;
    int largestAmount = 0;
    Reward firstPresent;
};
SANDBOX_RECORD(Recharge, gemsPerUnit, largestAmount, firstPresent)

/// Kept until it is paid.
struct PaymentOrder {
    int player = 0;
    int amount = 0;
};
SANDBOX_RECORD(PaymentOrder, player, amount)

struct PaymentsMade {
    int count = 0;
};
SANDBOX_RECORD(PaymentsMade, count)

const Recharge& recharge(const Game& game) {
    return game.world().read<Recharge>("recharge");
}

/// 0 unless the whole text is a number.
std::int64_t numberIn(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // Text such as "12a" stops before the end and gives 0. Empty text, or a number too large for
    // 64 bits, leaves `number` at its initial 0. Leading zeros are accepted, which the padded
    // orders rely on.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

int amountIn(const Game& game, const std::string& text) {
    const std::int64_t amount = numberIn(text);
    // Text that is not a number arrives as 0 and fails the lower bound. The upper bound is an int,
    // so the cast loses nothing.
    require(amount >= 1 && amount <= recharge(game).largestAmount, "That amount cannot be paid.");
    return static_cast<int>(amount);
}

std::string fieldOf(const Registry::Query& query, const std::string& name) {
    require(query.contains(name), "The notification has no " + name + ".");
    return query.at(name);
}

std::int64_t create11IntOrderNo(Game& game, Player& player, const std::string& amount, int /*flag*/, int /*server*/) {
    const int id = game.nextId("order");
    // The amount is checked when the order is made, so onOrderPaid can credit it without checking
    // again.
    game.state<PaymentOrder>(id) = {player.id, amountIn(game, amount)};
    // Order 7 becomes 10000000007.
    return kFirstNumberOrder + id;
}

std::string create32StrOrderNo(Game& game, Player& player, const std::string& amount, int flag, int server) {
    const std::string number = std::to_string(create11IntOrderNo(game, player, amount, flag, server));
    // Eleven digits get 21 zeros in front, and numberIn reads the result as the same number.
    return std::string(kTextOrderLength - number.size(), '0') + number;
}

std::string getVivoOrder(Game& game, Player& player, const std::string& amount, int server) {
    return create32StrOrderNo(game, player, amount, 1, server);
}

Json credit(Game& game, Player& player, int amount) {
    const int gems = amount * recharge(game).gemsPerUnit;
    // The gems are subtracted from the limit rather than added to the balance, since that sum
    // could overflow. With 100 gems to add, the balance may be at most 2147483547.
    require(player.money <= std::numeric_limits<int>::max() - gems, "You cannot hold any more gems.");
    player.money += gems;
    // The count goes up with each payment, so the present is posted for the first one alone.
    if (++game.state<PaymentsMade>(player).count == 1)
        postReward(game, player, Occasion::Payment, recharge(game).firstPresent);
    game.push(player.id, PushType::MoneyExchange, {{"msg", {{"addMoney", gems}, {"money", player.money}}}});
    return "success";
}

Json onOrderPaid(Game& game, const Registry::Query& query) {
    const std::int64_t number = numberIn(fieldOf(query, "order"));
    // 10000000007 gives 7. A number at or below the base, or one whose id would not fit an int,
    // becomes 0 instead of being cut down to another order's id.
    const int id = number > kFirstNumberOrder && number - kFirstNumberOrder <= std::numeric_limits<int>::max()
                       ? static_cast<int>(number - kFirstNumberOrder)
                       : 0;
    const PaymentOrder* order = game.find<PaymentOrder>(id);
    require(order != nullptr, "No such order is open.");
    game.erase<PaymentOrder>(id);
    return credit(game, game.player(order->player), order->amount);
}

Json onAmountPaid(const std::string& store, Game& game, const Registry::Query& query) {
    Player& player = signInThroughStore(game, store + "Service", fieldOf(query, "user"));
    // No order was made in advance for these stores, so the amount is checked against the limits
    // here.
    return credit(game, player, amountIn(game, fieldOf(query, "amount")));
}

/// For the two ways of paying that only a store's own servers could complete.
Json refusePayment(Game&, const std::vector<Param>&) {
    refuse("This server does not take payments from that store.");
}

Json getMoney(Game&, Player& player) {
    return {{"money", player.money}};
}

}  // namespace

Milestone firstPaymentPresent(Game& game, const Player& player) {
    // The mark is 1 because a single payment earns the present.
    return {1, recharge(game).firstPresent, game.state<PaymentsMade>(player).count > 0};
}

void registerPaymentService(Registry& registry) {
    registry.command("playerService", "getMoney", getMoney);
    registry.command("orderService", "create32StrOrderNo", create32StrOrderNo);
    registry.command("orderService", "create11IntOrderNo", create11IntOrderNo);
    registry.command("vivoService", "getOrder", getVivoOrder);
    registry.rawCommand("orderService", "setOrderNo", refusePayment);
    for (const char* method : {"userIs_login", "mpayBuy_goods_m"})
        registry.rawCommand("qqService", method, refusePayment);
    for (const std::string store : kStoresWithOrders) registry.endpoint(store + "Pay", onOrderPaid);
    // bind_front keeps its own copy of the name, so the handler does not depend on the loop
    // variable.
    for (const std::string store : kStoresWithoutOrders)
        registry.endpoint(store + "Pay", std::bind_front(onAmountPaid, store));
}

}  // namespace sandbox
