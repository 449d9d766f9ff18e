/*
 * Turns a Reward into changes to a player, at once through grant, as parcels in the warehouse
 * through deposit, or later through postReward and collectRewards. grant builds the client's
 * object while it applies the reward, so the totals shown are those after the gift. Cards are made
 * only when they are given or deposited, and a full bag sends them on to the warehouse. itemsOf
 * changes nothing and just lists a reward's contents.
 */
#include "sandbox/domain/Rewards.h"

#include "sandbox/core/Game.h"
#include "sandbox/domain/Cards.h"
#include "sandbox/domain/Teams.h"
#include "sandbox/domain/World.h"

#include <algorithm>

namespace sandbox {

SANDBOX_RECORD(Reward, money, gold, destiny, props, pieces, cards, experience, cardSpace, formation, reason)

namespace {

// Prop pictures for the items that are neither a card, a piece nor a prop.
constexpr int kGoldIcon = 1;
constexpr int kCardSpaceIcon = 25;
constexpr int kMoneyIcon = 32;
constexpr int kDestinyIcon = 36;
constexpr int kFormationIcon = 10086;

// Kept as game state for each player, in the order of posting.
struct PostedRewards {
    std::vector<std::pair<Occasion, Reward>> waiting;
};
SANDBOX_RECORD(PostedRewards, waiting)

struct Keys {
    // The names under which the client expects each part; they differ with the box that the reward
    // came from.
    const char* destiny;
    const char* money;
    const char* gold;
    const char* props;
    const char* pieces;
};
/// By `Box`.
constexpr Keys kKeys[] = {
    {"destiny", "money", "gold", "treasure", "chip"},
    {"redDestiny", "redBoxMoney", "redBoxGold", "redBoxTreasure", "redBoxChip"},
    {"goldDestiny", "goldBoxMoney", "goldBoxGold", "goldBoxTreasure", "goldBoxChip"},
};

void grantCounted(const World& world, Player& player, const Reward& reward, const Keys& keys, Json& shown) {
    player.money += reward.money;
    player.gold += reward.gold;
    player.destinyPoints += reward.destiny;
    if (reward.money != 0) shown[keys.money].push_back(reward.money);
    if (reward.gold != 0) shown[keys.gold].push_back(reward.gold);
    if (reward.destiny != 0)
        shown[keys.destiny].push_back({{"num", reward.destiny}, {"countNum", player.destinyPoints}});

    for (const auto& [id, count] : reward.props) {
        player.props[world.prop(id).id] += count;
        shown[keys.props].push_back({{"treasureId", id}, {"num", count}});
    }
    // "num" is what is given now, "count" what the player then has: 5 pieces on top of 7 show as 5
    // and 12. The addition must therefore come first.
    for (const auto& [kind, count] : reward.pieces) {
        player.pieces[kind] += count;
        shown[keys.pieces].push_back({{"icon", kind},
                                      {"name", world.card(kind).name},
                                      {"num", count},
                                      {"count", player.pieces[kind]},
                                      {"param", piecesNeeded(world, kind)}});
    }
}

// Callers fill in only the contents; the id, shelf, note and time of arrival are set here.
void park(Game& game, Player& player, Parcel parcel, Shelf shelf, const std::string& note) {
    parcel.id = game.nextId("parcel");
    parcel.shelf = shelf;
    parcel.note = note;
    parcel.arrived = game.now();
    player.warehouse.push_back(std::move(parcel));
}

}  // namespace

// Counts add up, so two of prop 6 and three more make five, while cards are appended and stay
// separate even when of one kind. There is room for only one formation and one reason, so the
// first that is set wins.
Reward& Reward::operator+=(const Reward& other) {
    money += other.money;
    gold += other.gold;
    destiny += other.destiny;
    experience += other.experience;
    cardSpace += other.cardSpace;
    for (const auto& [id, count] : other.props) props[id] += count;
    for (const auto& [kind, count] : other.pieces) pieces[kind] += count;
    cards.insert(cards.end(), other.cards.begin(), other.cards.end());
    if (formation == 0) formation = other.formation;
    if (reason.empty()) reason = other.reason;
    return *this;
}

Json grant(Game& game, Player& player, const Reward& reward, Box box) {
    const World& world = game.world();
    Json shown = Json::object();
    if (!reward.reason.empty()) shown["rewardReason"]["name"] = reward.reason;
    grantCounted(world, player, reward, kKeys[static_cast<int>(box)], shown);

    // Has to come before the cards: with 50 of 50 places taken, a reward of 5 places and 2 cards
    // still fits into the bag.
    if (reward.cardSpace != 0) {
        player.cardCapacity += reward.cardSpace;
        shown["cardNum"] = reward.cardSpace;
    }
    for (const int kind : reward.cards) shown["card"].push_back(grantCard(game, player, makeCard(game, kind)));
    // insert reports whether the formation is new; one that the player already has is not shown
    // again.
    if (reward.formation != 0 && player.formations.insert(reward.formation).second)
        shown["formation"] = {{"name", world.formation(reward.formation).name},
                              {"formation", describeFormations(world, player)}};
    if (reward.experience > 0) {
        const Json update = giveExperience(world, player, player.hero(), reward.experience);
        // giveExperience reports 0 for a hero at the last level, and then no gain is announced.
        if (update["addExp"] != 0) shown["addExp"] = "EXP +" + std::to_string(reward.experience);
        if (update.contains("card")) shown["upgradeCard"].push_back(update["card"]);
    }
    return shown;
}

Json grantCard(Game& game, Player& player, Card card) {
    const bool isFull = isBagFull(player);
    Json shown = describe(game.world(), player, card);
    // Must run before addCard, which inserts the kind as well and would make every card look
    // already owned. It also records kinds whose card goes to the warehouse.
    shown["isHave"] = player.collected.insert(card.kind).second ? 0 : 1;
    // Replaces the 0 that describe wrote.
    shown["isWarehouse"] = isFull ? 1 : 0;
    if (isFull)
        deposit(game, player, std::move(card), Shelf::Temporary, "Your card bag was full.");
    else
        addCard(player, std::move(card));
    return shown;
}

// Gold and gems take one parcel each, props one per id with their count, and cards one apiece. The
// other parts of a reward have no parcel type and are passed over.
void deposit(Game& game, Player& player, const Reward& reward, Shelf shelf, const std::string& note) {
    using Type = Parcel::Type;
    if (reward.money > 0) park(game, player, {.type = Type::Money, .count = reward.money}, shelf, note);
    if (reward.gold > 0) park(game, player, {.type = Type::Gold, .count = reward.gold}, shelf, note);
    for (const auto& [id, count] : reward.props)
        park(game, player, {.type = Type::Prop, .prop = game.world().prop(id).id, .count = count}, shelf, note);
    for (const int kind : reward.cards) deposit(game, player, makeCard(game, kind), shelf, note);
}

void deposit(Game& game, Player& player, Card card, Shelf shelf, const std::string& note) {
    park(game, player, {.type = Parcel::Type::Card, .card = std::move(card)}, shelf, note);
}

// Stores a copy of the reward; the player's own record is not touched until collection.
void postReward(Game& game, const Player& player, Occasion occasion, const Reward& reward) {
    game.state<PostedRewards>(player).waiting.emplace_back(occasion, reward);
}

Json collectRewards(Game& game, Player& player, Occasion occasion) {
    auto& waiting = game.state<PostedRewards>(player).waiting;
    Json batch = Json::array();
    // exchange empties the stored list and hands over its old contents, so rewards that are not
    // yet due can be put back during the loop, still in order. With a LevelUp and a Payment reward
    // waiting, a call for Payment gives the second and keeps the first; a call for Hub gives both.
    for (const auto& posted : std::exchange(waiting, {})) {
        if (occasion == Occasion::Hub || occasion == posted.first)
            batch.push_back(grant(game, player, posted.second));
        else
            waiting.push_back(posted);
    }
    return batch;
}

std::vector<RewardItem> itemsOf(const World& world, const Reward& reward) {
    using Kind = RewardItem::Kind;
    std::vector<RewardItem> items;
    // The set visits each kind once, in ascending order, and count finds its copies: 201, 105, 201
    // gives one 105, then two of 201.
    for (const int id : std::set<int>(reward.cards.begin(), reward.cards.end())) {
        const int count = static_cast<int>(std::count(reward.cards.begin(), reward.cards.end(), id));
        items.push_back({Kind::Card, id, id, world.card(id).name, count, world.card(id).quality});
    }
    for (const auto& [id, count] : reward.pieces)
        items.push_back({Kind::Piece, id, id, world.card(id).name + " Piece", count, world.card(id).quality});
    // Quality is left at its default of 0 here and for the items below, as only cards and pieces
    // have one.
    for (const auto& [id, count] : reward.props) items.push_back({Kind::Prop, id, id, world.prop(id).name, count});
    if (reward.money != 0) items.push_back({Kind::Money, 0, kMoneyIcon, "Gems", reward.money});
    if (reward.gold != 0) items.push_back({Kind::Gold, 0, kGoldIcon, "Gold", reward.gold});
    if (reward.destiny != 0) items.push_back({Kind::Destiny, 0, kDestinyIcon, "Destiny", reward.destiny});
    if (reward.cardSpace != 0) items.push_back({Kind::CardSpace, 0, kCardSpaceIcon, "Card Space", reward.cardSpace});
    if (reward.formation != 0)
        items.push_back({Kind::Formation, reward.formation, kFormationIcon, world.formation(reward.formation).name, 1});
    return items;
}

}  // namespace sandbox
