// The summon contracts.

#include "sandbox/Service.h"
#include "sandbox/core/Days.h"

#include <algorithm>

namespace sandbox {
namespace {

/// Mirrors content/summon/world/contracts.yaml.
struct ContractKind {
    int id = 0;
    std::string title;
    std::string introduction;
    std::string bottom;
    std::string lacking;
    // 0 if no item pays for this contract.
    int item = 0;
    // 0 means that no single card is sold for money. With an item set, it makes the contract
    // payable in items alone.
    int singlePrice = 0;
    int multiplePrice = 0;
    // The size of the multiple draw that multiplePrice buys.
    int count = 1;
    // 0 means unlimited. It counts draws and not cards: a multiple draw of ten uses up one.
    int limit = 0;
    // The length of a limit's period. It must be at least 1 even for unlimited contracts, since
    // the list divides by it for each contract.
    int days = 1;
    bool monthly = false;
    // From quality to its chance in percent. It must not be empty, and any shortfall from 100 goes
    // to the highest quality listed.
    std::map<int, int> odds;
    // The lowest quality that the last card of a full draw can have; 0 guarantees nothing.
    int guarantee = 0;
    std::vector<int> showcase;

    bool takesOnlyItems() const { return item != 0 && singlePrice == 0; }
    bool isOnlyMultiple() const { return count > 1 && item == 0 && singlePrice == 0; }
};
SANDBOX_RECORD(ContractKind, id, title, introduction, bottom, lacking, item, singlePrice, multiplePrice, count, limit,
               days, monthly, odds, guarantee, showcase)

/// For each limited contract: the period in which the player last drew from it, and how often.
struct ContractUses {
    std::map<int, int> period;
    std::map<int, int> draws;
};
SANDBOX_RECORD(ContractUses, period, draws)

const std::vector<ContractKind>& contracts(const Game& game) {
    return game.world().read<std::vector<ContractKind>>("contracts");
}

// Returns a reference so that pleaseGod can raise the count in place. Periods are whole multiples
// of days: with 7 days, day 20 is in period 2 and day 21 in period 3. The exchange stores the new
// period and hands back the old one, so the first call in a new period clears the count. Even a
// plain look at the contract can therefore change the player's state.
int& drawsThisPeriod(Game& game, const Player& player, const ContractKind& contract) {
    auto& uses = game.state<ContractUses>(player);
    const int period = game.today() / contract.days;
    if (std::exchange(uses.period[contract.id], period) != period) uses.draws[contract.id] = 0;
    return uses.draws[contract.id];
}

int drawsLeft(Game& game, const Player& player, const ContractKind& contract) {
    // Also 0 for an unlimited contract, so callers must look at limit before they take 0 as used
    // up.
    return contract.limit == 0 ? 0 : contract.limit - drawsThisPeriod(game, player, contract);
}

void requireDrawsLeft(Game& game, const Player& player, const ContractKind& contract) {
    require(contract.limit == 0 || drawsLeft(game, player, contract) > 0,
            contract.days == 1 ? "This contract is used up for today." : "This contract is used up for now.");
}

std::int64_t endOfPeriod(const Game& game, const ContractKind& contract) {
    // The first day of the next period. On day 17 with 7 days this is 17 - 3 + 7, the start of day
    // 21, which is when drawsThisPeriod begins a new count.
    return startOfDay(game.today() - game.today() % contract.days + contract.days);
}

std::string itemText(int item, int count) {
    return item == 0 ? "" : std::to_string(item) + "_" + std::to_string(count);
}

Json describe(Game& game, const Player& player, const ContractKind& contract, int order) {
    Json showcase = Json::array();
    for (const int id : contract.showcase) {
        const CardKind& kind = game.world().card(id);
        showcase.push_back({{"cardId", id},
                            {"icon", id},
                            {"star", kind.star},
                            {"maxStar", kind.maxStar},
                            {"qualityId", kind.quality}});
    }
    // For an unlimited contract limitiNum is 0 as well; isTime tells the two cases apart.
    return {{"pleaseGodId", contract.id},
            {"sid", order},
            {"title", contract.title},
            {"icon", contract.id},
            {"des", contract.introduction + "/" + contract.bottom + "/" + contract.lacking},
            {"giftActivityIds", contract.monthly ? "1" : ""},
            {"oneMoney", contract.singlePrice},
            {"oneTreasureIds", itemText(contract.item, 1)},
            {"money", contract.multiplePrice},
            {"treasureIds", itemText(contract.item, contract.count)},
            {"num", contract.count},
            {"type", contract.takesOnlyItems() ? 1 : 0},
            {"isNum", contract.isOnlyMultiple() ? 1 : 0},
            {"isTime", contract.limit != 0 ? 1 : 0},
            {"isDayRefresh", contract.limit != 0 && contract.days == 1 ? 1 : 0},
            {"limitiNum", drawsLeft(game, player, contract)},
            {"endDate", endOfPeriod(game, contract)},
            {"showCardIds", showcase}};
}

Json getPleaseGodList(Game& game, Player& player) {
    Json list = Json::array();
    // The order counts down, so of four contracts the first in the content gets 4 and the last
    // gets 1.
    int order = static_cast<int>(contracts(game).size());
    for (const ContractKind& contract : contracts(game)) list.push_back(describe(game, player, contract, order--));
    return {{"pleasegod", list}};
}

int drawQuality(Game& game, const ContractKind& contract) {
    // Each percentage is taken off the roll until it reaches 0 or less. With odds of 70, 25 and 5
    // for qualities 1, 2 and 3, a roll of 80 leaves 10 and then -15, which gives quality 2.
    int roll = game.random(1, 100);
    for (const auto& [quality, percent] : contract.odds)
        if ((roll -= percent) <= 0) return quality;
    // Reached only when the percentages add up to less than the roll.
    return contract.odds.rbegin()->first;
}

int drawKind(Game& game, int quality) {
    std::vector<int> kinds;
    for (const CardKind& kind : game.world().cards())
        if (kind.quality == quality && !kind.isHero() && !kind.material) kinds.push_back(kind.id);
    return game.pick(kinds);
}

/// Items pay when there are enough of them. Returns the item text of what is left, if any were spent.
std::string pay(Player& player, const ContractKind& contract, int count) {
    // A contract that has both an item and prices falls through to money when the player holds too
    // few items. One that takes only items stays in this branch, so a shortage is left to
    // spendProp and money is never charged.
    if (contract.takesOnlyItems() || (contract.item != 0 && player.propCount(contract.item) >= count)) {
        // Items can buy any number of cards up to the full draw, while money buys either one or
        // exactly the full draw. A count of 0 or less gets into this branch too, and is refused
        // here.
        require(count >= 1 && count <= contract.count, "This contract does not offer that many cards.");
        player.spendProp(contract.item, count);
        return itemText(contract.item, player.propCount(contract.item)) + ",";
    }
    // A contract sold only as a multiple has a single price of 0, so without the second test one
    // card would cost nothing.
    const bool isSingle = count == 1 && !contract.isOnlyMultiple();
    require(isSingle || count == contract.count, "This contract does not offer that many cards.");
    player.spendMoney(isSingle ? contract.singlePrice : contract.multiplePrice);
    return "";
}

Json pleaseGod(Game& game, Player& player, int contractId, int count) {
    const auto contract = std::ranges::find(contracts(game), contractId, &ContractKind::id);
    require(contract != contracts(game).end(), "This contract is no longer on offer.");
    requireDrawsLeft(game, player, *contract);
    // Raised once per call, whatever the number of cards. The limit must be tested before this
    // line, or the last permitted draw would be refused.
    if (contract->limit != 0) ++drawsThisPeriod(game, player, *contract);
    const std::string itemsLeft = pay(player, *contract, count);

    Reward reward{.reason = contract->title};
    for (int drawn = 1; drawn <= count; ++drawn) {
        // Applies only to the card that completes a full draw. With a count of 10 and a guarantee
        // of 4, cards 1 to 9 keep their rolled quality and the tenth is raised to at least 4; a
        // draw of 5 has no guaranteed card. Where count is 1, each draw has the guarantee.
        const int lowest = drawn == contract->count ? contract->guarantee : 0;
        reward.cards.push_back(drawKind(game, std::max(lowest, drawQuality(game, *contract))));
    }
    return {{"deleteTreasureIds", itemsLeft},
            {"deleteMoney", player.money},
            {"reward", Json::array({grant(game, player, reward)})}};
}

int allowBuyMonthCard(Game& game, Player& player) {
    // One exhausted monthly contract is enough for a refusal. Without any monthly contract the
    // answer is 1.
    for (const ContractKind& contract : contracts(game))
        if (contract.monthly) requireDrawsLeft(game, player, contract);
    return 1;
}

}  // namespace

void registerSummonService(Registry& registry) {
    registry.command("pleaseGodService", "getPleaseGodList", getPleaseGodList);
    registry.command("pleaseGodService", "PleaseGod", pleaseGod);
    registry.command("monthCardRewardService", "allowBuyMonthCard", allowBuyMonthCard);
}

}  // namespace sandbox
