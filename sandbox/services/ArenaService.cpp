// The arena: a ladder on which the winner of a challenge takes the loser's rank, and ranks are paid once a day.

#include <algorithm>

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/core/Days.h"

namespace sandbox {
namespace {

constexpr int kOpeningLevel = 25;
// Stands for a player who is not on the ladder. Real ranks count from 1, so it cannot be mistaken
// for one.
constexpr int kNoRank = -1;
// A player may challenge up to five ranks above their place and two below it: from place 8, ranks
// 3 to 10. getChallengeView lists this window and getArenaBattleQueueInfo enforces it, so both
// must use the same bounds.
constexpr int kRanksAbove = 5;
constexpr int kRanksBelow = 2;
constexpr int kTopRanks = 10;
constexpr int kSecondsPerMinute = 60;

/// Numbered as the "type" in the client's lists of rank rewards.
enum class Payment { Gold = 0, Prop = 1, Money = 10 };

/// Mirrors content/arena/world/arena.yaml.
struct ArenaRules {
    int challenges = 0;
    int challengePrice = 0;
    int coolDownSeconds = 0;
    int minutePrice = 0;
    int experience = 0;
    Reward win;
    Reward loss;
    /// By the last rank that is paid so much.
    std::map<int, Reward> ranks;
    /// Gems by rank.
    std::map<int, int> luck;
    // Counted from 1, because seed subtracts 1 to get an index.
    int veteranRank = 1;
};
SANDBOX_RECORD(ArenaRules, challenges, challengePrice, coolDownSeconds, minutePrice, experience, win, loss, ranks, luck,
               veteranRank)

/// Player ids, the first rank first. A player joins at the bottom with their first fight.
struct ArenaLadder {
    std::vector<int> players;
};
SANDBOX_RECORD(ArenaLadder, players)

struct Gladiator {
    // The last day on which gladiatorOf saw the player; 0 until the first visit.
    int day = 0;
    int challenges = 0;
    // A time on the clock of game.now(), not a duration. Once it has passed, or at 0, the player
    // may fight.
    std::int64_t restsUntil = 0;
};
SANDBOX_RECORD(Gladiator, day, challenges, restsUntil)

/// What a fight has earned, kept under the battle's id until it is collected.
struct ArenaPrize {
    // getChallengeRewards is given only a battle id, so the player to be paid has to be kept here.
    int playerId = 0;
    Reward reward;
};
SANDBOX_RECORD(ArenaPrize, playerId, reward)

const ArenaRules& rules(const Game& game) {
    return game.world().read<ArenaRules>("arena");
}

// Returns the stored list itself, not a copy: settle and seed change the ladder through this
// reference.
std::vector<int>& ladder(Game& game) {
    return game.state<ArenaLadder>().players;
}

int rankOf(Game& game, int playerId) {
    const auto found = std::ranges::find(ladder(game), playerId);
    return found == ladder(game).end() ? kNoRank : static_cast<int>(found - ladder(game).begin()) + 1;
}

// lower_bound finds the first tier whose last rank is not above this one in the standings. With
// tiers at 1, 10 and 50, rank 7 is paid by the tier of 10, and rank 51 gets an empty reward.
Reward payOf(const Game& game, int rank) {
    const auto tier = rules(game).ranks.lower_bound(rank);
    return tier == rules(game).ranks.end() ? Reward{} : tier->second;
}

/// The player's record. On a new day the challenges are back, and the rank held is paid.
Gladiator& gladiatorOf(Game& game, Player& player) {
    // A player below the level is turned away before a day is entered or a rank is paid.
    require(player.level() >= kOpeningLevel, "The arena opens at level 25.");
    auto& gladiator = game.state<Gladiator>(player);
    // Today is entered before anything is paid, so a further call on the same day returns at the
    // next line and cannot pay twice.
    const int lastDay = std::exchange(gladiator.day, game.today());
    if (lastDay == game.today()) return gladiator;

    // Refills up to the daily number without taking away challenges that were bought. With 5 a
    // day, 2 left become 5, while 8 stay 8.
    gladiator.challenges = std::max(gladiator.challenges, rules(game).challenges);
    // On a first visit there is no earlier day to pay for. After several days away there is a
    // single payment, for the rank held now, not one for each day missed.
    if (const int rank = rankOf(game, player.id); lastDay != 0 && rank != kNoRank) {
        Reward pay = payOf(game, rank);
        // The gems of a lucky rank come on top of what its tier pays.
        if (rules(game).luck.contains(rank)) pay.money += rules(game).luck.at(rank);
        deposit(game, player, pay, Shelf::General, "Arena rank " + std::to_string(rank));
    }
    return gladiator;
}

// Lists

Json describePay(const Reward& pay) {
    // The gold entry is there even when it is 0, whereas money is listed only if there is some.
    Json list = Json::array({{{"type", Payment::Gold}, {"id", 0}, {"num", pay.gold}}});
    if (pay.money > 0) list.push_back({{"type", Payment::Money}, {"id", 0}, {"num", pay.money}});
    for (const auto& [id, count] : pay.props) list.push_back({{"type", Payment::Prop}, {"id", id}, {"num", count}});
    return list;
}

Json describeRanks(Game& game, int first, int last) {
    Json list = Json::array();
    // Both ends are clipped to the ladder, so callers may ask for a window that sticks out: place
    // 2 asks for -3 to 4 and gets 1 to 4.
    for (int rank = std::max(first, 1); rank <= last && rank <= std::ssize(ladder(game)); ++rank) {
        const Player& player = game.player(ladder(game)[rank - 1]);
        list.push_back({{"playerId", player.id},
                        {"playerName", player.name},
                        {"playerIcon", player.hero().kind},
                        {"playerLevel", player.level()},
                        {"rank", rank},
                        {"reward", describePay(payOf(game, rank))}});
    }
    return list;
}

/// One below the last for a player who has no rank.
int placeOf(Game& game, const Player& player) {
    // On a ladder of 40 a newcomer is placed at 41 and so can reach ranks 36 to 40. settle appends
    // them at the bottom after their first fight.
    const int rank = rankOf(game, player.id);
    return rank == kNoRank ? static_cast<int>(ladder(game).size()) + 1 : rank;
}

Json getChallengeView(Game& game, Player& player) {
    return describeRanks(game, placeOf(game, player) - kRanksAbove, placeOf(game, player) + kRanksBelow);
}

Json getTopRankView(Game& game, Player&) {
    return describeRanks(game, 1, kTopRanks);
}

Json getLuckyRankRewardView(Game& game) {
    Json list = Json::array();
    for (const auto& [rank, gems] : rules(game).luck)
        list.push_back({{"rank", rank}, {"luckyReward", describePay({.money = gems})}});
    return list;
}

// The player's own standing

Json getMyArenaInfo(Game& game, Player& player) {
    // Fetching the record comes first, because it refills the challenges and pays the rank if the
    // day is new. The figures below are then current.
    const Gladiator& gladiator = gladiatorOf(game, player);
    return {{"rank", rankOf(game, player.id)},
            {"leftChallengeCount", gladiator.challenges},
            {"moreChallengePrice", rules(game).challengePrice},
            {"challengeCD", gladiator.restsUntil > game.now() ? gladiator.restsUntil : 0},
            {"clearCDUnitPrice", rules(game).minutePrice},
            {"nextRewardTime", startOfDay(game.today() + 1)}};
}

Json addChallengeChance(Game& game, Player& player) {
    player.spendMoney(rules(game).challengePrice);
    return {{"money", player.money}, {"leftChallengeCount", ++gladiatorOf(game, player).challenges}};
}

int clearChallengeCD(Game& game, Player& player) {
    // Clears the rest and, from the old end time, works out how long was left. A rest that is
    // over, or was never set, gives zero or less and is refused below.
    const std::int64_t seconds = std::exchange(gladiatorOf(game, player).restsUntil, 0) - game.now();
    require(seconds > 0, "You have rested already.");
    // Rounds up to whole minutes, so a started minute is charged in full: 61 seconds give (61 +
    // 59) / 60 = 2.
    const auto minutes = static_cast<int>((seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
    player.spendMoney(minutes * rules(game).minutePrice);
    return player.money;
}

// A challenge

Json getArenaBattleQueueInfo(Game& game, Player& player, Player& rival, int team) {
    const Gladiator& gladiator = gladiatorOf(game, player);
    require(gladiator.challenges > 0, "You have no challenges left today.");
    require(gladiator.restsUntil <= game.now(), "Your team is still resting.");
    const int rank = rankOf(game, rival.id);
    const int place = placeOf(game, player);
    // The rank must differ from the player's own place, which rules out a fight against oneself.
    require(rank != kNoRank && rank != place && rank >= place - kRanksAbove && rank <= place + kRanksBelow,
            "That player is out of your reach.");
    // Nothing is deducted yet. The rival's id travels with the battle as its context, and settle
    // reads it back from there.
    return startBattle(game, player,
                       {.kind = "arena",
                        .type = BattleType::Arena,
                        .team = team,
                        .rivals = lineUp(game.world(), rival, rival.mainTeam),
                        .context = rival.id});
}

void settle(Game& game, Player& player, BattleResult& result) {
    // Fetched anew because the day may have changed since the fight was set up. The fight then
    // uses up one of the new day's challenges.
    Gladiator& gladiator = gladiatorOf(game, player);
    --gladiator.challenges;
    gladiator.restsUntil = game.now() + rules(game).coolDownSeconds;

    // A newcomer must be on the ladder before the ranks are read, since own - 1 is used as an
    // index below.
    if (rankOf(game, player.id) == kNoRank) ladder(game).push_back(player.id);
    const int own = rankOf(game, player.id);
    const int other = rankOf(game, result.battle.context.get<int>());
    // The ranks are read now, not when the fight was set up, as others may have moved meanwhile.
    // Only a win over someone higher changes anything: if rank 8 beats rank 5 the two trade
    // places, and 6 and 7 stay where they are.
    if (result.won && other < own) std::swap(ladder(game)[own - 1], ladder(game)[other - 1]);

    result.experience = rules(game).experience;
    // Nothing is granted here. The prize waits under the battle's id until getChallengeRewards is
    // called.
    game.state<ArenaPrize>(result.battleId) = {player.id, result.won ? rules(game).win : rules(game).loss};
}

Json getChallengeRewards(Game& game, int battleId) {
    const ArenaPrize* prize = game.find<ArenaPrize>(battleId);
    require(prize != nullptr, "That fight has been paid.");
    game.erase<ArenaPrize>(battleId);
    return grant(game, game.player(prize->playerId), prize->reward);
}

/// The veteran starts some way down, to have something to climb.
void seed(Game& game) {
    std::vector<int>& players = ladder(game);
    players = {rival(game).id};
    for (const Player* player : townsfolk(game)) {
        if (player->level() >= kOpeningLevel) players.push_back(player->id);
    }
    // Limits the index to the end of the list. With a veteranRank of 20 and 12 players, the
    // veteran is inserted at index 12 and gets rank 13.
    const auto place = std::min<std::ptrdiff_t>(rules(game).veteranRank - 1, std::ssize(players));
    players.insert(players.begin() + place, veteran(game).id);
}

}  // namespace

void registerArenaService(Registry& registry) {
    registry.command("arenaService", "getTopRankView", getTopRankView);
    registry.command("arenaService", "getChallengeView", getChallengeView);
    registry.command("arenaService", "getLuckyRankRewardView", getLuckyRankRewardView);
    registry.command("arenaService", "getMyArenaInfo", getMyArenaInfo);
    registry.command("arenaService", "addChallengeChance", addChallengeChance);
    registry.command("arenaService", "clearChallengeCD", clearChallengeCD);
    registry.command("arenaService", "getChallengeRewards", getChallengeRewards);
    registry.command("battleQueueService", "getArenaBattleQueueInfo", getArenaBattleQueueInfo);
    // The name has to match the kind that getArenaBattleQueueInfo gives to its battle.
    registry.battle("arena", settle);
    registry.seed("arena", seed);
}

}  // namespace sandbox
