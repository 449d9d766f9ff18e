// Pending rewards, the presents for logging in, levelling and spending, and gift codes.

#include "sandbox/services/PresentService.h"

#include "sandbox/Service.h"
#include "sandbox/services/Milestones.h"

#include <algorithm>
#include <cctype>

namespace sandbox {
namespace {

/// Mirrors content/world/presents.yaml.
struct Presents {
    // Given in order and then from the start again. The list must not be empty, because its size
    // is used as a divisor.
    std::vector<Reward> daily;
    // Keyed by the level that earns the reward, as `spending` is by the amount spent.
    std::map<int, Reward> level;
    std::map<int, Reward> spending;
    // The keys have to be in upper case, since checkActiveCode converts what the player typed
    // before looking it up.
    std::map<std::string, Reward> codes;
};
SANDBOX_RECORD(Presents, daily, level, spending, codes)

/// How far a player has been given each kind.
struct PresentsTaken {
    int lastDay = 0;
    // Counts the daily presents given so far. A missed day does not reset it, so the next present
    // is simply the next in the list.
    int days = 0;
    // The highest level whose presents are settled; `spending` works the same way for money spent.
    int level = 0;
    int spending = 0;
    std::set<std::string> codes;
};
SANDBOX_RECORD(PresentsTaken, lastDay, days, level, spending, codes)

/// Numbered as the client's "status".
enum class DayState { Taken, Today, ToCome };

const Presents& presents(const Game& game) {
    return game.world().read<Presents>("presents");
}

Json cellOf(const RewardItem& item) {
    constexpr int kPropCell = 1;
    constexpr int kCardCell = 2;
    const bool showsCard = item.kind == RewardItem::Kind::Card || item.kind == RewardItem::Kind::Piece;
    return {{"type", showsCard ? kCardCell : kPropCell},
            {"icon", item.icon},
            {"quality", item.quality},
            {"num", item.count}};
}

void giveDailyPresent(Game& game, Player& player, PresentsTaken& taken, Json& batch) {
    // One present a day: `lastDay` is set to today below, so a second call on that day ends here.
    if (taken.lastDay >= game.today()) return;
    taken.lastDay = game.today();
    const std::vector<Reward>& week = presents(game).daily;
    // The old count picks the present and is then raised. With seven presents, counts 0 to 6 pick
    // each in turn, and 7 picks the first again.
    const std::size_t today = taken.days++ % week.size();

    Json cells;
    for (std::size_t day = 0; day < week.size(); ++day) {
        // The calendar shows just the first item of each present, though the whole reward is
        // granted. A present without items would make at(0) throw.
        cells.push_back(cellOf(itemsOf(game.world(), week[day]).at(0)));
        cells.back()["status"] = day < today ? DayState::Taken : day == today ? DayState::Today : DayState::ToCome;
    }
    // The calendar comes first, then what it gave.
    const Json calendar = {{"title", "Daily Present"}, {"data", cells}};
    batch.push_back({{"presentlogin", Json::array({calendar})}});
    batch.push_back(grant(game, player, week[today]));
}

/// Gives, as one present, the milestones above `taken` and up to `reached`.
void giveMilestones(Game& game, Player& player, const std::map<int, Reward>& milestones, int& taken, int reached,
                    const char* key, const char* title, Json& batch) {
    Reward due;
    // With 5 taken and 12 reached, milestones at 5, 10 and 15 give just the one at 10.
    for (const auto& [milestone, reward] : milestones)
        if (milestone > taken && milestone <= reached) due += reward;
    // Raised even when nothing is due, and never lowered if `reached` is below it.
    taken = std::max(taken, reached);

    Json cells;
    for (const RewardItem& item : itemsOf(game.world(), due)) cells.push_back(cellOf(item));
    if (cells.empty()) return;
    const Json summary = {{"title", title}, {"data", cells}};
    batch.push_back({{key, Json::array({summary})}});
    batch.push_back(grant(game, player, due));
}

/// Null when there is nothing to show.
Json getRewardMsg(Game& game, Player& player, int when) {
    const auto occasion = static_cast<Occasion>(when);
    const bool atHub = occasion == Occasion::Hub;
    // Held by reference, because the calls below record in it what they have given.
    auto& taken = game.state<PresentsTaken>(player);

    Json batch = collectRewards(game, player, occasion);
    // The hub catches up on every kind, while a level-up or a purchase settles just its own. They
    // share the same marks, so a milestone given at one of them is not given again at the hub.
    if (atHub) giveDailyPresent(game, player, taken, batch);
    if (atHub || occasion == Occasion::LevelUp)
        giveMilestones(game, player, presents(game).level, taken.level, player.level(), "presentlevel", "Level Present",
                       batch);
    if (atHub || occasion == Occasion::Purchase)
        giveMilestones(game, player, presents(game).spending, taken.spending, player.moneySpent, "presentcostmoney",
                       "Patron's Present", batch);
    return batch.empty() ? Json() : batch;
}

Json checkActiveCode(Game& game, std::string code, Player& player) {
    // The character is taken as unsigned because toupper is undefined for negative values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto found = presents(game).codes.find(code);
    require(found != presents(game).codes.end(), "That code is not valid.");
    // Inserting both tests and records the use. It comes after the validity check, so unknown
    // codes are not recorded.
    require(game.state<PresentsTaken>(player).codes.insert(code).second, "You have already used that code.");
    deposit(game, player, found->second, Shelf::General, "Gift code " + code);
    return {{"status", 1}, {"context", "Your gift is waiting in the warehouse."}};
}

/// The first players have long had what a level or a purchase can bring, and today's present too.
void seed(Game& game) {
    // `spending` is set to the highest milestone, so there must be at least one. Fields that are
    // not named here start at their defaults.
    for (const Player* player : {&veteran(game), &rival(game)})
        game.state<PresentsTaken>(*player) = {
            .lastDay = game.today(), .level = player->level(), .spending = presents(game).spending.rbegin()->first};
}

std::vector<Milestone> listMilestones(const std::map<int, Reward>& milestones, int taken) {
    std::vector<Milestone> list;
    for (const auto& [mark, reward] : milestones) list.push_back({mark, reward, mark <= taken});
    return list;
}

}  // namespace

void skipPresents(Game& game, const Player& player) {
    // `days` is left alone, so a new player's first daily present, on a later day, is still the
    // first in the list.
    auto& taken = game.state<PresentsTaken>(player);
    taken.lastDay = game.today();
    taken.level = std::max(taken.level, player.level());
    taken.spending = std::max(taken.spending, player.moneySpent);
}

std::vector<Milestone> levelPresents(Game& game, const Player& player) {
    return listMilestones(presents(game).level, game.state<PresentsTaken>(player).level);
}

std::vector<Milestone> spendingPresents(Game& game, const Player& player) {
    return listMilestones(presents(game).spending, game.state<PresentsTaken>(player).spending);
}

std::vector<Milestone> dailyPresents(Game& game, const Player& player) {
    std::map<int, Reward> week;
    int day = 0;
    // Numbered from 1, so that a mark of 0 can mean that none has been given.
    for (const Reward& present : presents(game).daily) week[++day] = present;
    const int days = game.state<PresentsTaken>(player).days;
    // With seven presents, 7 days give 7 and 8 days give 1. A finished round thus shows as fully
    // given until the next present opens a new one. Zero is handled apart, since it would
    // otherwise come out as 1.
    return listMilestones(week, days == 0 ? 0 : (days - 1) % day + 1);
}

void registerPresentService(Registry& registry) {
    registry.command("playerRewadMsgService", "getRewardMsg", getRewardMsg);
    registry.command("codeService", "checkActiveCode", checkActiveCode);
    registry.seed("presents", seed);
}

}  // namespace sandbox
