// The boss hunt: finding a boss, fighting it with others, and the rewards for killing it.

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/services/ActivityService.h"
#include "sandbox/services/MapService.h"

#include <algorithm>

namespace sandbox {
namespace {

// A full-power attack costs 3 energy instead of 1 and is fought at 3.5 times the power.
constexpr int kFullPowerEnergy = 3;
constexpr double kFullPower = 3.5;
constexpr std::size_t kMaxHelpers = 10;

// describe sends these to the client as numbers, so their order matters: 0, 1 and 2.
enum class Status { Alive, Fled, Killed };
/// The client's numbers for the fighters on show, the views of a score and the bonuses to one.
enum class Honour { Self = 1, Best, LastHit };
enum class ScoreView { Fight = 4, Kill };
enum class Bonus { Points = 4, Factor };

// The three rewards add up: receiveKillBossReward starts from the fighter's and adds the finder's
// and the best fighter's to it where they apply.
struct BossKind {
    int card = 0;
    bool world = false;
    /// Its health, in multiples of the attack of its finder's team.
    int toughness = 0;
    Reward fighter;
    Reward finder;
    Reward best;
};
SANDBOX_RECORD(BossKind, card, world, toughness, fighter, finder, best)

/// Mirrors content/activity/world/bosses.yaml.
struct BossHunt {
    std::vector<BossKind> kinds;
    int fleeSeconds = 0;
    int helpSeconds = 0;
    // The points for taking off a boss's whole health. settleBattle gives a fight its proportional
    // share.
    int damageScore = 0;
    int killScore = 0;
    int finderScore = 0;
    // Multiplies the best fighter's points, unlike the scores above, which are added.
    double bestFactor = 1;
    int scoreIcon = 0;
};
SANDBOX_RECORD(BossHunt, kinds, fleeSeconds, helpSeconds, damageScore, killScore, finderScore, bestFactor, scoreIcon)

/// One appearance of a boss.
struct Boss {
    int id = 0;
    // The round of the activity in which it appeared. bosses() erases it when another round has
    // begun.
    int round = 0;
    /// From 1.
    int kind = 0;
    // The only player who may call for help with it, and who gets the finder's reward.
    int finder = 0;
    int level = 0;
    int health = 0;
    int maxHealth = 0;
    std::int64_t fleesAt = 0;
    /// When the townsfolk arrive; 0 until help has been called.
    std::int64_t helpAt = 0;
    /// By player.
    std::map<int, int> damage;
    // Stays 0 until the health reaches 0.
    int lastHitter = 0;
    /// The players whose lists hold it, and those who have been called and have not looked yet.
    std::set<int> hunters;
    // Being in either set lets a player reach the boss through bossOf. Looking at it moves them
    // from this one to the hunters.
    std::set<int> called;
};
SANDBOX_RECORD(Boss, id, round, kind, finder, level, health, maxHealth, fleesAt, helpAt, damage, lastHitter, hunters,
               called)

struct BossHunter {
    /// The request for a fight names no boss: it is the one last looked at.
    int lastBoss = 0;
    int found = 0;
    /// The round in which a townsperson last called on the player.
    int calledInRound = 0;
};
SANDBOX_RECORD(BossHunter, lastBoss, found, calledInRound)

const BossHunt& rules(const Game& game) {
    return game.world().read<BossHunt>("bosses");
}

const BossKind& kindOf(const Game& game, int kind) {
    // Kinds count from 1, so both ends are checked before 1 is subtracted for the index.
    require(kind >= 1 && kind <= std::ssize(rules(game).kinds), "There is no such boss.");
    return rules(game).kinds[kind - 1];
}

Status statusOf(const Game& game, const Boss& boss) {
    // Killed is tested first, so a boss that was beaten stays beaten after its time to flee has
    // passed and its reward can still be collected.
    return boss.health == 0 ? Status::Killed : game.now() >= boss.fleesAt ? Status::Fled : Status::Alive;
}

// Takes no more than the health that is left, so the damage of all fighters adds up to maxHealth
// minus health. A hit of 0 still enters the player among the fighters. Callers must not pass a
// boss that is already dead, or lastHitter would be overwritten.
void hit(Boss& boss, int playerId, int damage) {
    damage = std::clamp(damage, 0, boss.health);
    boss.health -= damage;
    boss.damage[playerId] += damage;
    if (boss.health == 0) boss.lastHitter = playerId;
}

/// The two strongest townsfolk finish a boss off, some time after the call for help.
Boss& upToDate(Game& game, Boss& boss) {
    // Nothing runs when the helpers are due; their hits are made up for the next time bosses() is
    // called. Helpers who would arrive only once the boss has fled do nothing, and a dead boss is
    // left alone, so this takes effect once.
    if (boss.helpAt == 0 || boss.helpAt > game.now() || boss.helpAt >= boss.fleesAt || boss.health == 0) return boss;
    const auto helpers = townsfolk(game);
    // The first takes half, rounded down, and the second whatever remains: 101 health is split
    // into 50 and 51. The second therefore always gets the last hit.
    hit(boss, helpers.at(0)->id, boss.health / 2);
    hit(boss, helpers.at(1)->id, boss.health);
    return boss;
}

/// Those of the present round. The others are forgotten.
std::vector<Boss*> bosses(Game& game) {
    std::vector<Boss*> present;
    for (Boss* boss : game.all<Boss>()) {
        if (boss->round == Activity::at(game.now()).id)
            present.push_back(&upToDate(game, *boss));
        else
            game.erase<Boss>(boss->id);
    }
    return present;
}

// Finds a boss only for players who hunt it or have been called to it. Going through bosses() also
// clears out old rounds and applies any help that is due, so callers see the current health.
Boss& bossOf(Game& game, const Player& player, int id) {
    for (Boss* boss : bosses(game))
        if (boss->id == id && (boss->hunters.contains(player.id) || boss->called.contains(player.id))) return *boss;
    refuse("That boss is gone.");
}

/// It is a match for `measure`'s team.
Boss& spawn(Game& game, int kind, const Player& finder, const Player& measure) {
    int attack = 0;
    // The attack of the whole main team is summed, then multiplied by the toughness: 2000 attack
    // and a toughness of 15 make a boss with 30000 health.
    for (const Fighter& fighter : lineUp(game.world(), measure, measure.mainTeam)) attack += fighter.stats.atk;
    const int id = game.nextId("boss");
    const int health = attack * kindOf(game, kind).toughness;
    // The finder starts as its only hunter. Finder and measure differ when a townsperson calls:
    // the boss is theirs, but its level and health suit the player.
    return game.state<Boss>(id) = {.id = id,
                                   .round = Activity::at(game.now()).id,
                                   .kind = kind,
                                   .finder = finder.id,
                                   .level = measure.level(),
                                   .health = health,
                                   .maxHealth = health,
                                   .fleesAt = game.now() + rules(game).fleeSeconds,
                                   .hunters = {finder.id}};
}

/// (player, damage), most damage first.
std::vector<std::pair<int, int>> challengersOf(const Boss& boss) {
    std::vector<std::pair<int, int>> all(boss.damage.begin(), boss.damage.end());
    // The map is ordered by player id and the sort is stable, so of two fighters with equal damage
    // the lower id comes first. bestOf settles ties in the same way.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return all;
}

int bestOf(const Boss& boss) {
    return boss.damage.empty() ? 0 : challengersOf(boss).front().first;
}

Json describe(Game& game, const Boss& boss, const Player& viewer) {
    Json honours = Json::array();
    for (const auto& [honour, id] :
         {std::pair{Honour::Self, viewer.id}, {Honour::Best, bestOf(boss)}, {Honour::LastHit, boss.lastHitter}}) {
        // Leaves out a viewer who has not fought, and the 0 that stands for a missing best fighter
        // or last hitter.
        if (!boss.damage.contains(id)) continue;
        const Player& fighter = game.player(id);
        honours.push_back({{"type", honour},
                           {"id", id},
                           {"icon", fighter.hero().kind},
                           {"name", fighter.name},
                           {"hp", boss.damage.at(id)}});
    }
    const BossKind& kind = kindOf(game, boss.kind);
    return {{"queueId", boss.id},    {"bossId", boss.kind},
            {"icon", kind.card},     {"name", game.world().card(kind.card).name},
            {"level", boss.level},   {"status", statusOf(game, boss)},
            {"findId", boss.finder}, {"fleeTime", std::max<std::int64_t>(0, boss.fleesAt - game.now())},
            {"hp", boss.health},     {"maxHp", boss.maxHealth},
            {"mvp", honours},        {"dareNum", boss.damage.size()}};
}

/// On an empty stop of the festival's maps, a player who has no boss of their own at large finds one.
void onMap(Game& game, Player& player, const MapVisit& visit) {
    if (visit.moment != MapVisit::Moment::Encounter || !visit.isInActivitySection()) return;
    // A reply that is not empty means the stop already holds something else, so no boss is added.
    if (!isRunning(game, ActivityKind::BossHunt) || !visit.reply->empty()) return;
    // Only a living boss of the player's own is in the way. Those that fled or were killed, and
    // those of other finders, do not count.
    for (const Boss* boss : bosses(game))
        if (boss->finder == player.id && statusOf(game, *boss) == Status::Alive) return;

    // Goes through the kinds in turn. With three kinds, the finds counted 0, 1, 2 and 3 give kinds
    // 1, 2, 3 and 1 again.
    const int kind = game.state<BossHunter>(player).found++ % static_cast<int>(rules(game).kinds.size()) + 1;
    (*visit.reply)["boss"] = {{"queueId", spawn(game, kind, player, player).id},
                              {"isSuper", kindOf(game, kind).world ? 1 : 0}};
}

/// Once a round, the weakest townsperson is in over their head.
void beCalledUpon(Game& game, const Player& player) {
    const int round = Activity::at(game.now()).id;
    // Records the present round and compares it with the one stored before, so a second request in
    // the same round calls up no further boss.
    if (std::exchange(game.state<BossHunter>(player).calledInRound, round) == round) return;
    const Player& caller = *townsfolk(game).back();
    // The kind is fixed at 2, so the content must define at least two kinds.
    Boss& boss = spawn(game, 2, caller, player);
    // The caller has already taken three quarters: of 1000 health, 250 are left for the player.
    // This also makes the caller one of the fighters, who may well stay the best one.
    hit(boss, caller.id, boss.maxHealth * 3 / 4);
    boss.called.insert(player.id);
}

Json getMyBossListByPid(Game& game, Player& player) {
    // Must come before the lists are built, so that a new call already shows in this reply.
    beCalledUpon(game, player);
    Json held = Json::array(), calls = Json::array();
    for (const Boss* boss : bosses(game)) {
        // Hunters keep seeing a boss that is over, as they may have a reward to collect. Calls are
        // listed only while the boss is alive.
        if (boss->hunters.contains(player.id)) held.push_back(describe(game, *boss, player));
        if (!boss->called.contains(player.id) || statusOf(game, *boss) != Status::Alive) continue;
        calls.push_back({{"queueId", boss->id},
                         {"icon", kindOf(game, boss->kind).card},
                         {"playerId", boss->finder},
                         {"name", game.player(boss->finder).name}});
    }
    return {{"bossInfo", held}, {"requestInfo", calls}};
}

/// Looking at a boss answers the call to it. One that is over and owes nothing is then dropped from the list.
Json getBossInfoByQid(Game& game, Player& player, int id) {
    Boss& boss = bossOf(game, player, id);
    const Status status = statusOf(game, boss);
    boss.called.erase(player.id);
    boss.hunters.insert(player.id);
    // A killed boss stays listed for those who fought it until they collect. For others this is
    // the last look: once out of both sets, bossOf refuses them.
    if (status == Status::Fled || (status == Status::Killed && !boss.damage.contains(player.id)))
        boss.hunters.erase(player.id);
    // The requests for a fight and for the list of helpers name no boss, and use this one.
    game.state<BossHunter>(player).lastBoss = id;
    return describe(game, boss, player);
}

Json getBossDarePlayerList(Game& game, Player&, int id) {
    const Boss* boss = game.find<Boss>(id);
    require(boss != nullptr, "That boss is gone.");
    Json list = Json::array();
    for (const auto& [playerId, damage] : challengersOf(*boss)) {
        Json line = describeEntrant(game.player(playerId));
        // The lines come sorted by damage, so the rank is the number already listed plus one.
        line.update({{"icon", line["headId"]}, {"hp", damage}, {"rank", list.size() + 1}});
        list.push_back(line);
    }
    return list;
}

Json getBossRewardInfo(Game& game, int bossKind) {
    const BossHunt& hunt = rules(game);
    const BossKind& kind = kindOf(game, bossKind);
    // The event score is appended to the goods as one more entry. Its type tells the client
    // whether the amount is added or multiplies.
    const auto tier = [&](const char* name, const Reward& reward, Bonus bonus, double amount) {
        Json goods = describeGoods(game.world(), reward);
        goods.push_back({{"type", bonus}, {"icon", hunt.scoreIcon}, {"name", "Event score"}, {"num", amount}});
        return Json{{"name", name}, {"reward", goods}};
    };
    return {tier("Every fighter", kind.fighter, Bonus::Points, hunt.killScore),
            tier("The finder", kind.finder, Bonus::Points, hunt.finderScore),
            tier("The best fighter", kind.best, Bonus::Factor, hunt.bestFactor)};
}

// Help

std::vector<Player*> helpersOf(Game& game, const Player& player) {
    // Used both to show the helpers and to call them, so that the two agree. The player is taken
    // out before the cut to ten, or one place could be lost.
    auto helpers = game.players();
    std::erase(helpers, &player);
    helpers.resize(std::min(helpers.size(), kMaxHelpers));
    return helpers;
}

bool canCallForHelp(const Game& game, const Boss& boss, const Player& player) {
    // helpAt is set by the first call and not cleared again, so help can be called once for each
    // boss.
    return boss.finder == player.id && boss.helpAt == 0 && statusOf(game, boss) == Status::Alive;
}

Json getRecourseListByPlayerId(Game& game, Player& player) {
    if (!canCallForHelp(game, bossOf(game, player, game.state<BossHunter>(player).lastBoss), player))
        return {{"isNull", 1}};
    Json list = Json::array();
    for (const Player* helper : helpersOf(game, player)) list.push_back(describeEntrant(*helper));
    return {{"isNull", 0}, {"list", list}};
}

void sendRecourseHandel(Game& game, Player& player, int id) {
    Boss& boss = bossOf(game, player, id);
    require(canCallForHelp(game, boss, player), "You cannot call for help with this boss.");
    // Starts the wait for the townsfolk, whose hits upToDate applies later. The players called
    // below fight for themselves.
    boss.helpAt = game.now() + rules(game).helpSeconds;
    for (const Player* helper : helpersOf(game, player)) {
        boss.called.insert(helper->id);
        game.push(helper->id, PushType::BossFound);
    }
}

// Fighting

Json battleBossHandel(Game& game, Player& player, int /*scene*/, int fullPower) {
    const Boss& boss = bossOf(game, player, game.state<BossHunter>(player).lastBoss);
    require(game.now() <= Activity{boss.round}.end(), "The hunt is over.");
    require(statusOf(game, boss) == Status::Alive, "That boss is no longer there.");
    auto rivals = lineUp(game.world(), {{kindOf(game, boss.kind).card, boss.level}});
    // The line-up gives the boss ordinary stats for its card and level. They are replaced so that
    // the fight starts from the shared boss's remaining health.
    rivals.front().stats.hp = boss.maxHealth;
    rivals.front().health = boss.health;
    return startBattle(game, player,
                       {.kind = "boss",
                        .type = BattleType::Boss,
                        .rivals = rivals,
                        .energy = fullPower != 0 ? kFullPowerEnergy : 1,
                        .power = fullPower != 0 ? kFullPower : 1,
                        .context = boss.id});
}

void settleBattle(Game& game, Player& player, BattleResult& result) {
    Boss& boss = bossOf(game, player, result.battle.context);
    // Checked again, because others may have killed the boss, or it may have fled, since this
    // fight was set up.
    require(statusOf(game, boss) == Status::Alive, "That boss is no longer there.");
    // The score counts the health really lost, not the damage dealt: if others left the boss only
    // 200 health, a fight worth 500 damage counts as 200.
    const int before = boss.health;
    hit(boss, player.id, result.damage);
    // Every settled fight earns at least 1 point. With a damageScore of 100, taking 4500 of 30000
    // health gives 1 + 15 = 16. The 64-bit product keeps large healths from overflowing.
    const int points =
        1 + static_cast<int>(std::int64_t{rules(game).damageScore} * (before - boss.health) / boss.maxHealth);
    scoreFight(game, player, points, {{"type", ScoreView::Fight}, {"score", points}});
}

Json receiveKillBossReward(Game& game, Player& player, int id) {
    Boss& boss = bossOf(game, player, id);
    require(statusOf(game, boss) == Status::Killed && boss.damage.contains(player.id),
            "You have not beaten this boss.");
    // Leaving both sets is what prevents a second payment, since bossOf then no longer finds the
    // boss for this player. The called set counts too, because a fighter may have been called
    // without having looked since.
    boss.hunters.erase(player.id);
    boss.called.erase(player.id);

    const BossHunt& hunt = rules(game);
    const BossKind& kind = kindOf(game, boss.kind);
    Reward reward = kind.fighter;
    int points = hunt.killScore;
    Json bonuses = Json::array();
    if (boss.finder == player.id) {
        reward += kind.finder;
        points += hunt.finderScore;
        bonuses.push_back({{"name", "You found it"}, {"type", Bonus::Points}, {"num", hunt.finderScore}});
    }
    // Comes after the finder's points, so the factor applies to those as well. With 100 for the
    // kill, 50 for finding and a factor of 1.5, the total is 225; fractions are cut off.
    if (bestOf(boss) == player.id) {
        reward += kind.best;
        points = static_cast<int>(points * hunt.bestFactor);
        bonuses.push_back({{"name", "Best fighter"}, {"type", Bonus::Factor}, {"num", hunt.bestFactor}});
    }
    reward.reason = game.world().card(kind.card).name;
    addActivityScore(game, player, points);
    const Json score = {
        {"type", ScoreView::Kill}, {"initScore", hunt.killScore}, {"sumScore", points}, {"score", bonuses}};
    return {{"score", {{"activityScore", score}}}, {"reward", grant(game, player, reward)}};
}

}  // namespace

void registerBossService(Registry& registry) {
    registry.command("activityBossService", "getMyBossListByPid", getMyBossListByPid);
    registry.command("activityBossService", "getBossInfoByQid", getBossInfoByQid);
    registry.command("activityBossService", "getBossDarePlayerList", getBossDarePlayerList);
    registry.command("activityBossService", "getBossRewardInfo", getBossRewardInfo);
    registry.command("activityBossService", "getRecourseListByPlayerId", getRecourseListByPlayerId);
    registry.command("activityBossService", "sendRecourseHandel", sendRecourseHandel);
    registry.command("activityBossService", "receiveKillBossReward", receiveKillBossReward);
    registry.command("battleQueueService", "battleBossHandel", battleBossHandel);
    // Has to match the kind set in battleBossHandel, so that the result of such a fight reaches
    // settleBattle.
    registry.battle("boss", settleBattle);
    registry.onMap(onMap);
}

}  // namespace sandbox
