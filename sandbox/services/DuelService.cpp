// Meetings with other players on the map: up to three duels in a limited time, and the streak that they build.

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/services/ActivityService.h"
#include "sandbox/services/MapService.h"

#include <algorithm>

namespace sandbox {
namespace {

// A meeting closes after this many duels, even if all were won and rivals are left.
constexpr int kRounds = 3;
// Streaks of 3, 6, 9 and so on earn a reward; the wins between them do not.
constexpr int kWinsPerReward = 3;
// What the player's side gets as energy in an enhanced duel, in place of 1.
constexpr int kEnhancedEnergy = 3;

/// Mirrors content/pvp/world/duels.yaml.
struct Duels {
    // Below this level onMap does nothing, so no meeting is opened.
    int openingLevel = 0;
    int seconds = 0;
    // The most rivals that a meeting offers; with fewer other players there are fewer.
    int rivals = 0;
    // Multiplies the player's title bonus in an enhanced duel. The rival's bonus is left as it is.
    double enhancedFactor = 1;
    // Multiplied by the level of the beaten rival, not by the player's own.
    int experiencePerLevel = 0;
    /// By the length of the streak.
    std::map<int, Reward> rewards;
};
SANDBOX_RECORD(Duels, openingLevel, seconds, rivals, enhancedFactor, experiencePerLevel, rewards)

struct Duelist {
    /// 0 once the meeting has been lost or fought to its end.
    std::int64_t endsAt = 0;
    // The duel that comes next, counted from 1. It is raised when a duel is settled, not when one
    // starts.
    int round = 0;
    /// Those of the meeting who have not been beaten yet.
    std::vector<int> rivals;
    // Wins in a row. A new meeting leaves it alone, so it carries over from one to the next until
    // a duel is lost.
    int streak = 0;
    // Orders the ranking. A loss does not lower it.
    int bestStreak = 0;
};
SANDBOX_RECORD(Duelist, endsAt, round, rivals, streak, bestStreak)

const Duels& rules(const Game& game) {
    return game.world().read<Duels>("duels");
}

// The end is exclusive: in the second of endsAt itself the meeting is already over. Setting endsAt
// to 0 therefore closes it at once.
bool isMeeting(const Game& game, const Duelist& duelist) {
    return game.now() < duelist.endsAt;
}

/// The others who are nearest in level, the weakest first.
std::vector<int> matchesFor(Game& game, const Player& player) {
    std::vector<Player*> others = game.players();
    std::erase(others, &player);
    const auto distance = [&](const Player* other) { return std::abs(other->level() - player.level()); };
    // Picks by distance in level, where ties keep the order of the game's list. For a player of
    // level 20 and two places, levels 18, 25 and 21 are 2, 5 and 1 away, so 21 and 18 stay, and
    // the second sort puts 18 first.
    std::stable_sort(others.begin(), others.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
    // Without the minimum, resize would fill up a short list with null pointers.
    others.resize(std::min<std::size_t>(others.size(), rules(game).rivals));
    std::stable_sort(others.begin(), others.end(), [](auto* a, auto* b) { return a->level() < b->level(); });

    std::vector<int> ids;
    for (const Player* other : others) ids.push_back(other->id);
    return ids;
}

Json describeRival(Game& game, const Player& rival) {
    Json cards = Json::array();
    // Goes through the team that the rival fights with. A slot whose card cannot be found is left
    // out.
    for (const Slot& slot : rival.team(rival.mainTeam).slots)
        if (const Card* card = rival.findCard(slot.card)) cards.push_back(describe(game.world(), rival, *card));
    return {{"playerId", rival.id},   {"playerIcon", rival.hero().kind},       {"playerName", rival.name},
            {"level", rival.level()}, {"power", powerOf(game.world(), rival)}, {"score", duelPoints(game, rival)},
            {"cardInfo", cards}};
}

/// The client's "pvp" object. Without a meeting it still tells of the streak.
Json getPVPRevialList(Game& game, Player& player, int scene) {
    const Duelist& duelist = game.state<Duelist>(player);
    Json rivals = Json::array();
    // Once the meeting is over its remaining rivals stay in the state but are no longer shown.
    if (isMeeting(game, duelist))
        for (const int id : duelist.rivals) rivals.push_back(describeRival(game, game.player(id)));
    return {{"mapId", scene},
            {"player", {{"count", duelist.round}, {"lastNum", duelist.streak}, {"endTime", duelist.endsAt}}},
            {"info", rivals}};
}

/// An empty stop opens a meeting. Those of the festival's maps are left to the other activities.
void onMap(Game& game, Player& player, const MapVisit& visit) {
    if (player.level() < rules(game).openingLevel) return;
    if (visit.moment == MapVisit::Moment::Encounter) {
        Duelist& duelist = game.state<Duelist>(player);
        // A running meeting is not replaced, and a reply that already holds something means that
        // the stop is not empty.
        if (isMeeting(game, duelist) || !visit.reply->empty()) return;
        if (visit.isInActivitySection() && !isRunning(game, ActivityKind::GroupPvP)) return;
        duelist.endsAt = game.now() + rules(game).seconds;
        duelist.round = 1;
        // Replaces the whole list, so rivals left unbeaten in an earlier meeting do not carry
        // over.
        duelist.rivals = matchesFor(game, player);
    } else if (visit.moment != MapVisit::Moment::Entered) {
        // Moments other than Encounter and Entered add nothing. Entering a map opens no meeting
        // but still sends the state of one that is running.
        return;
    }
    (*visit.reply)["pvp"] = getPVPRevialList(game, player, visit.scene);
}

Json battlePVPHandel(Game& game, Player& player, int scene, int rivalId, int team, int enhanced) {
    const Duelist& duelist = game.state<Duelist>(player);
    require(scene == openScene(game, player), "You are not on that map.");
    require(isMeeting(game, duelist), "Your rivals have moved on.");
    // settleDuel takes beaten rivals off this list, so each can be beaten only once in a meeting.
    require(std::count(duelist.rivals.begin(), duelist.rivals.end(), rivalId) > 0, "That rival is not here.");
    require(!lineUp(game.world(), player, team).empty(), "That team has no cards.");

    const Player& rival = game.player(rivalId);
    double title = titleBonus(game, player);
    // Raising the bonus to at least 1 first keeps the factor from being lost on a small one. With
    // a factor of 1.5, a bonus of 0 becomes 1.5 and one of 1.2 becomes 1.8.
    if (enhanced) title = std::max(title, 1.0) * rules(game).enhancedFactor;
    // The kind has to be the name under which settleDuel is registered, and the context brings the
    // rival's id back to it.
    return startBattle(game, player,
                       {.kind = "duel",
                        .type = BattleType::Duel,
                        .team = team,
                        .rivals = lineUp(game.world(), rival, rival.mainTeam),
                        .energy = enhanced ? kEnhancedEnergy : 1,
                        .title = title,
                        .rivalTitle = titleBonus(game, rival),
                        .context = rivalId});
}

/// A streak that is longer than the table earns its last reward again.
Reward rewardFor(const Game& game, int streak) {
    // Finds the highest key that is not above the streak: with keys 3, 6 and 9, a streak of 12
    // gets the entry for 9. The table needs a key no greater than the streak, as there is nothing
    // before its first entry.
    Reward reward = std::prev(rules(game).rewards.upper_bound(streak))->second;
    // The reward is a copy, so the reason does not end up in the shared rules.
    reward.reason = std::to_string(streak) + " wins in a row";
    return reward;
}

void settleDuel(Game& game, Player& player, BattleResult& result) {
    Duelist& duelist = game.state<Duelist>(player);
    // The round is raised whatever the result. Winning the third duel makes it 4 and closes the
    // meeting, while a loss closes it in any round.
    if (++duelist.round > kRounds || !result.won) duelist.endsAt = 0;
    duelist.streak = result.won ? duelist.streak + 1 : 0;
    duelist.bestStreak = std::max(duelist.bestStreak, duelist.streak);
    if (!result.won) return;

    const Player& rival = game.player(result.battle.context);
    std::erase(duelist.rivals, rival.id);
    result.experience = rival.level() * rules(game).experiencePerLevel;
    scoreDuel(game, player, rival);
    // Tested after the streak has been raised, so the third win in a row is the first to pay.
    if (duelist.streak % kWinsPerReward == 0)
        result.replay["pvpReward"] = {{"reward", grant(game, player, rewardFor(game, duelist.streak))}};
}

// The map is ordered by its keys, so the shortest streak comes first.
Json getWinRewarList(Game& game) {
    Json entries = Json::array();
    for (const auto& [wins, reward] : rules(game).rewards)
        entries.push_back({{"winNum", wins}, {"reward", describeGoods(game.world(), reward)}});
    return entries;
}

/// By the longest streak.
Json getPlayersByPVPRankView(Game& game) {
    const auto best = [&](const Player* player) { return game.state<Duelist>(*player).bestStreak; };
    std::vector<Player*> ranked = game.players();
    // Players who have never won a duel are not ranked at all.
    std::erase_if(ranked, [&](const Player* player) { return best(player) == 0; });
    std::stable_sort(ranked.begin(), ranked.end(), [&](auto* a, auto* b) { return best(a) > best(b); });

    Json rows = Json::array();
    for (const Player* player : ranked) {
        rows.push_back(describeEntrant(*player));
        // The row is already in the list when its size is read, so ranks start at 1. Equal streaks
        // still get different ranks, in the order of the game's list.
        rows.back().update({{"winCount", best(player)}, {"rank", rows.size()}});
    }
    return rows;
}

// Gives the ranking its first entries. Integer division gives a townsperson of level 23 a best
// streak of 4, and one below level 5 gets 0 and stays unranked. The current streaks are not
// touched.
void seedStreaks(Game& game) {
    for (const Player* player : townsfolk(game)) game.state<Duelist>(*player).bestStreak = player->level() / 5;
    game.state<Duelist>(rival(game)).bestStreak = 9;
    game.state<Duelist>(veteran(game)).bestStreak = 4;
}

}  // namespace

void registerDuelService(Registry& registry) {
    registry.command("battleQueueService", "getPVPRevialList", getPVPRevialList);
    registry.command("battleQueueService", "battlePVPHandel", battlePVPHandel);
    registry.command("winRewardService", "getWinRewarList", getWinRewarList);
    registry.command("playerService", "getPlayersByPVPRankView", getPlayersByPVPRankView);
    registry.battle("duel", settleDuel);
    registry.onMap(onMap);
    registry.seed("duels", seedStreaks);
}

}  // namespace sandbox
