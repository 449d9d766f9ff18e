// The peach garden: floors to be won one by one, and a peach that trains cards and then takes time to grow back.

#include <algorithm>
#include <ctime>

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/core/Days.h"

namespace sandbox {
namespace {

// The refusal in gardenerOf names this level in its text; change both together.
constexpr int kOpeningLevel = 30;
constexpr int kPeaches = 1;

// These mirror content/garden/world/garden.yaml.
struct GardenPrice {
    // A level to have reached, which is not used up. Gold, money and props are spent.
    int level = 0;
    int gold = 0;
    int money = 0;
    // How many are needed of each prop, by its id.
    std::map<int, int> props;
    /// Whether the level, the gold or the money is enough by itself.
    bool either = false;

    // A slot with such a price is open from the start and never appears in a gardener's unlocked
    // set.
    bool isFree() const { return level == 0 && gold == 0 && money == 0 && props.empty(); }
};
SANDBOX_RECORD(GardenPrice, level, gold, money, props, either)

struct GardenWay {
    GardenPrice price;
    // Multiplied by the gardener's floor, so the same way of training yields more higher up.
    int experiencePerFloor = 0;
};
SANDBOX_RECORD(GardenWay, price, experiencePerFloor)

struct GardenFloor {
    // Must not be empty: describeFloor takes the floor's icon from the first defender.
    std::vector<Monster> defenders;
    Reward reward;
};
SANDBOX_RECORD(GardenFloor, defenders, reward)

struct GardenRules {
    // How many fights a day brings. What was left over from the day before is replaced, not added
    // to.
    int challenges = 0;
    int fightExperience = 0;
    int growSeconds = 0;
    // How much waiting one unit of money buys off. It is used as a divisor, so it must not be 0.
    int secondsPerGem = 1;
    // Added to the price of hurrying once for each time the peach was already hurried that day.
    int gemsPerRepeat = 0;
    // Slot 1 is at index 0, and likewise floor 1 in floors. Ways are chosen by their index from 0.
    std::vector<GardenPrice> slots;
    std::vector<GardenWay> ways;
    std::vector<GardenFloor> floors;
};
SANDBOX_RECORD(GardenRules, challenges, fightExperience, growSeconds, secondsPerGem, gemsPerRepeat, slots, ways, floors)

/// Floors and slots are numbered from 1. The floor above the last defender is the top.
struct Gardener {
    // The day on which the daily counts were last renewed.
    int day = 0;
    // The floor to be fought next, not the last one won.
    int floor = 1;
    int challenges = 0;
    int hurriedToday = 0;
    // The peach is ripe once this moment is reached, so 0 means ripe.
    std::int64_t ripeAt = 0;
    // Holds only the slots that were paid for. isOpen adds the free ones.
    std::set<int> unlocked;
    /// What the fights won have earned, until it is collected.
    std::vector<Reward> prizes;
};
SANDBOX_RECORD(Gardener, day, floor, challenges, hurriedToday, ripeAt, unlocked, prizes)

const GardenRules& rules(const Game& game) {
    return game.world().read<GardenRules>("garden");
}

// The way to the state for the commands and for settle alike. It turns away players below the
// opening level and renews the daily counts, so reading the state elsewhere could show
// yesterday's.
Gardener& gardenerOf(Game& game, const Player& player) {
    require(player.level() >= kOpeningLevel, "The peach garden opens at level 30.");
    auto& gardener = game.state<Gardener>(player);
    // Stores today and compares the day that was there before, so only the first visit of a day
    // resets the counts. A hurry made yesterday no longer raises the price.
    if (std::exchange(gardener.day, game.today()) != game.today()) {
        gardener.challenges = rules(game).challenges;
        gardener.hurriedToday = 0;
    }
    return gardener;
}

int secondsToRipe(const Game& game, const Gardener& gardener) {
    // A moment in the past counts as 0 seconds. The maximum is taken in 64 bits, so a very old
    // ripeAt is cut to 0 before the cast.
    return static_cast<int>(std::max<std::int64_t>(gardener.ripeAt - game.now(), 0));
}

/// Null at the top.
const GardenFloor* floorOf(const Game& game, const Gardener& gardener) {
    const auto& floors = rules(game).floors;
    // With ten floors in the rules, floor 11 is the top and gives null. Callers have to test for
    // that before they use the defenders.
    return gardener.floor <= std::ssize(floors) ? &floors[gardener.floor - 1] : nullptr;
}

bool isOpen(const Game& game, const Gardener& gardener, int slot) {
    // at() throws for a slot outside the table, so commands check the slot first.
    return rules(game).slots.at(slot - 1).isFree() || gardener.unlocked.contains(slot);
}

// Two entries look like "12_3;15_1": three of prop 12 and one of prop 15. No props give an empty
// string.
std::string propsText(const std::map<int, int>& props) {
    std::string text;
    for (const auto& [id, count] : props)
        text += (text.empty() ? "" : ";") + std::to_string(id) + "_" + std::to_string(count);
    return text;
}

/// Takes the price, and returns the members that tell the client what was taken.
Json charge(Player& player, GardenPrice price) {
    // With either set, the price shrinks to one part: nothing if the level is reached, else gold,
    // else money. Gold is passed over only if the player has too little and money is an
    // alternative: at 1000 gold or 10 money, a player with 400 gold pays the 10.
    if (price.either && price.level > 0 && player.level() >= price.level)
        price = {};
    else if (price.either && price.gold > 0 && (player.gold >= price.gold || price.money == 0))
        price = {.gold = price.gold};
    else if (price.either && price.money > 0)
        price = {.money = price.money};

    // Without either, each part has to be met. An either price with only a level that is not
    // reached comes through whole and is refused here.
    require(player.level() >= price.level, "Your level is too low.");
    player.spendGold(price.gold);
    player.spendMoney(price.money);
    for (const auto& [id, count] : price.props) player.spendProp(id, count);
    // Built from the shrunken price, so it names what was really taken and not the alternatives.
    return {{"deleteGold", price.gold}, {"deleteMoney", price.money}, {"deleteTreasureIds", propsText(price.props)}};
}

// What the client is told

Json describeSlots(const Game& game, const Gardener& gardener) {
    Json slots = Json::array();
    int slot = 0;
    for (const GardenPrice& price : rules(game).slots) {
        // The id is raised before it is used, so slots count from 1 and isOpen below gets the same
        // number. isWithOr is 0 when one part is enough and 1 when all are needed.
        const Json condition = {{"id", ++slot},         {"isWithOr", price.either ? 0 : 1},
                                {"level", price.level}, {"gold", price.gold},
                                {"money", price.money}, {"treasure", propsText(price.props)}};
        slots.push_back({{"isOpen", isOpen(game, gardener, slot) ? 1 : 0}, {"condition", condition}});
    }
    return slots;
}

/// All that changes with the floor.
Json describeFloor(const Game& game, const Gardener& gardener) {
    Json floor = {{"pointsId", gardener.floor},
                  {"peachNum", secondsToRipe(game, gardener) == 0 ? kPeaches : 0},
                  {"peachMax", kPeaches}};
    // At the top there is no one to fight, and the icon is left out.
    if (const GardenFloor* guarded = floorOf(game, gardener)) floor["icon"] = guarded->defenders.at(0).kind;
    // Shows the experience by the same product that peachHook pays out: 50 per floor on floor 4
    // gives 200. Change the two together.
    for (const GardenWay& way : rules(game).ways)
        floor["expList"].push_back({{"deductGold", way.price.gold},
                                    {"deductMoney", way.price.money},
                                    {"deductTreasureIds", propsText(way.price.props)},
                                    {"giftExp", way.experiencePerFloor * gardener.floor}});
    return floor;
}

/// The client asks again at an hour of its own clock, which is that of this machine.
int localHourOfNewDay(const Game& game) {
    const std::time_t start = startOfDay(game.today() + 1);
    std::tm local{};
    localtime_r(&start, &local);
    // Rounds up so that the hour given does not lie before the new day: a start at 5:30 gives 6.
    return local.tm_hour + (local.tm_min > 0 ? 1 : 0);
}

Json getNewPlayerPeach(Game& game, Player& player) {
    const Gardener& gardener = gardenerOf(game, player);
    // peachIdx is the number of the next hurry, so it is 1 on a day without any.
    return {{"laveDaeNum", gardener.challenges}, {"peachHookNum", 0}, {"peachIdx", gardener.hurriedToday + 1}};
}

Json getPlayerPeach(Game& game, Player& player) {
    const Gardener& gardener = gardenerOf(game, player);
    // One more than the guarded floors, as the top counts as a floor too.
    Json garden = {{"pointsMaxNum", rules(game).floors.size() + 1},
                   {"cdMoney", rules(game).secondsPerGem},
                   {"queueTime", secondsToRipe(game, gardener)},
                   {"newDate", localHourOfNewDay(game)},
                   {"cardList", describeSlots(game, gardener)}};
    garden.update(describeFloor(game, gardener));
    garden.update(getNewPlayerPeach(game, player));
    return garden;
}

// Training

Json openPeachCard(Game& game, Player& player, int slot) {
    Gardener& gardener = gardenerOf(game, player);
    // Comes first, because isOpen looks the slot up and would throw on a bad one.
    require(slot >= 1 && slot <= std::ssize(rules(game).slots), "There is no such seat.");
    // Free seats count as open, so they cannot be bought.
    require(!isOpen(game, gardener, slot), "That seat is open already.");
    gardener.unlocked.insert(slot);
    return charge(player, rules(game).slots[slot - 1]);
}

Json peachHook(Game& game, Player& player, const std::string& cardList, int wayIndex) {
    Gardener& gardener = gardenerOf(game, player);
    require(wayIndex >= 0 && wayIndex < std::ssize(rules(game).ways), "There is no such way to train.");
    require(secondsToRipe(game, gardener) == 0, "The next peach is not ripe yet.");
    const std::vector<int> cards = numbersIn(cardList);
    int seats = 0;
    // Counts free and paid seats together. It matters how many are open, not which.
    for (int slot = 1; slot <= std::ssize(rules(game).slots); ++slot) seats += isOpen(game, gardener, slot) ? 1 : 0;
    // A set drops repeats, so naming card 5 twice leaves a size of 1 against 2 and is refused. No
    // card can be trained twice on one peach.
    require(!cards.empty() && std::ssize(cards) <= seats && std::set(cards.begin(), cards.end()).size() == cards.size(),
            "Those cards do not fit the seats.");

    const GardenWay& way = rules(game).ways[wayIndex];
    // The price is taken once for the whole peach, however many cards take part.
    Json result = charge(player, way.price);
    Json& updates = result["reward"]["upgradeCard"];
    for (const int id : cards) {
        require(!player.card(id).hero, "The hero cannot train here.");
        // Each card gets the full experience; it is not shared out among them.
        updates.push_back(
            giveExperience(game.world(), player, player.card(id), way.experiencePerFloor * gardener.floor));
        updates.back()["index"] = updates.size() - 1;
    }
    // Starts the growing again, which keeps the next call out until it is over or
    // peachHookAccelerate cuts it short.
    gardener.ripeAt = game.now() + rules(game).growSeconds;
    result.update({{"peachNum", 0}, {"queueTime", rules(game).growSeconds}});
    return result;
}

Json peachHookAccelerate(Game& game, Player& player) {
    Gardener& gardener = gardenerOf(game, player);
    const int seconds = secondsToRipe(game, gardener);
    // Answers with status 1 instead of refusing, and nothing is charged.
    if (seconds == 0) return {{"status", 1}, {"msg", "The peach is ripe already."}};

    const int unit = rules(game).secondsPerGem;
    // Rounds the time left up to whole units and adds the surcharge. With 125 seconds, 60 seconds
    // per gem, 5 gems per repeat and two hurries before, that is 3 + 10 = 13.
    Json result =
        charge(player, {.money = (seconds + unit - 1) / unit + rules(game).gemsPerRepeat * gardener.hurriedToday});
    gardener.ripeAt = 0;
    // Raised only after the charge, so the first hurry of a day has no surcharge. After it the
    // client is told 2, the number of the next one.
    result.update({{"status", 0}, {"peachNum", kPeaches}, {"peachIdx", ++gardener.hurriedToday + 1}});
    return result;
}

// Fighting

Json battlePeach(Game& game, Player& player, int team) {
    const Gardener& gardener = gardenerOf(game, player);
    const GardenFloor* floor = floorOf(game, gardener);
    // Has to come before the floor's defenders are used, since the pointer is null at the top.
    require(floor != nullptr, "You have reached the top.");
    // Only checked here; settle takes the challenge off.
    require(gardener.challenges > 0, "You have no challenges left today.");
    return startBattle(
        game, player,
        {.kind = "garden", .type = BattleType::Garden, .team = team, .rivals = lineUp(game.world(), floor->defenders)});
}

void settle(Game& game, Player& player, BattleResult& result) {
    Gardener& gardener = gardenerOf(game, player);
    // A fight uses up a challenge whether it was won or lost.
    --gardener.challenges;
    if (!result.won) return;
    // Must be read before the floor is raised, or the prize would be that of the next floor, which
    // may not exist.
    gardener.prizes.push_back(floorOf(game, gardener)->reward);
    result.experience = rules(game).fightExperience;
    ++gardener.floor;
}

Json battlePeachGift(Game& game, Player& player) {
    Gardener& gardener = gardenerOf(game, player);
    Json result = {{"laveDaeNum", gardener.challenges}};
    // Without a win to collect, the reply holds just the challenges left.
    if (gardener.prizes.empty()) return result;
    Reward due{.reason = "Floor Cleared"};
    // The exchange empties the stored list while the loop adds up the old one, so a prize is paid
    // out only once. Several wins are joined into one reward.
    for (const Reward& prize : std::exchange(gardener.prizes, {})) due += prize;
    // The floor has already moved up when this is called, so the client is shown the next one.
    result["win"] = describeFloor(game, gardener);
    result["win"]["reward"] = grant(game, player, due);
    return result;
}

}  // namespace

void registerGardenService(Registry& registry) {
    registry.command("playerPeachService", "getPlayerPeach", getPlayerPeach);
    registry.command("playerPeachService", "getNewPlayerPeach", getNewPlayerPeach);
    registry.command("playerPeachService", "openPeachCard", openPeachCard);
    registry.command("playerPeachService", "peachHook", peachHook);
    registry.command("playerPeachService", "peachHookAccelerate", peachHookAccelerate);
    registry.command("playerPeachService", "battlePeach", battlePeach);
    registry.command("playerPeachService", "battlePeachGift", battlePeachGift);
    // battlePeach starts its fights under this same name, which is how they find their way to
    // settle.
    registry.battle("garden", settle);
}

}  // namespace sandbox
