// The calendar of activities, their scores, awards and ranks, the tower's time rifts and the PvP groups.

#include "sandbox/services/ActivityService.h"

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/services/FriendService.h"
#include "sandbox/services/MapService.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kFestivalSection = 32;
/// The end is pushed this long before the client's own clock would end the round, so that the round ends once.
constexpr int kEndLeadSeconds = 3;
constexpr int kLastCallSeconds = 5 * 60;
constexpr int kRiftSeconds = 2 * 60;
/// The groups close this long before the contest does.
constexpr int kGroupLeadSeconds = 2 * 60;
// Counts the player too, so groupOf admits at most five others.
constexpr std::size_t kGroupSize = 6;
constexpr int kBestGrade = 4;
constexpr std::ptrdiff_t kTopRanks = 10;
constexpr std::ptrdiff_t kRanksAround = 2;

/// The "type" of a score that is shown, and the "timeType" of a timed message.
enum class ScoreView { MapFight = 1, Duel, Award };
// Relative goes with a number of seconds, Absolute with a moment on the game's clock.
enum class Deadline { Relative = 1, Absolute };

struct Listing {
    std::string name;
    std::string page;
    std::string announcement;
    std::vector<int> elite;
};
SANDBOX_RECORD(Listing, name, page, announcement, elite)

struct Title {
    std::string name;
    int score = 0;
    double bonus = 0;
};
SANDBOX_RECORD(Title, name, score, bonus)

/// Mirrors content/activity/world/activities.yaml.
struct Activities {
    std::map<int, Listing> kinds;
    // Keyed by the score that earns them, so they are walked from the lowest up.
    std::map<int, Reward> awards;
    // Rising in score. The first must start at 0, since titleBonus needs a title for any score,
    // and getMyGroupInfo needs a second one.
    std::vector<Title> titles;
    int killScore = 0;
    int catchScore = 0;
    int duelScore = 0;
    int sharePercent = 0;
    int townsfolkScore = 0;
};
SANDBOX_RECORD(Activities, kinds, awards, titles, killScore, catchScore, duelScore, sharePercent, townsfolkScore)

/// A player's part in the latest round that they took part in.
struct ActivityEntry {
    int round = 0;
    int score = 0;
    /// The score up to which the awards have been given.
    int awarded = 0;
    // Points from friends, which count for nothing until receiveShareScore moves them into the
    // score.
    int shareWaiting = 0;
    /// What each friend has shared, by their id.
    std::map<int, int> sharedBy;
    /// The reward object that tells of the last fight, and how many cards the player had when it ended.
    Json lastFight;
    int cardsAfterFight = 0;
    // A rift is open while this is later than now.
    std::int64_t riftUntil = 0;
};
SANDBOX_RECORD(ActivityEntry, round, score, awarded, shareWaiting, sharedBy, lastFight, cardsAfterFight, riftUntil)

/// What outlasts a round.
struct ActivityCareer {
    int lastGrade = 0;
    /// The player's grade in the contest of that round, so far.
    int gradedRound = 0;
    int grade = 0;
    /// The rounds whose start, last minutes and end have been pushed.
    int toldStart = 0;
    int toldLastCall = 0;
    int toldEnd = 0;
};
SANDBOX_RECORD(ActivityCareer, lastGrade, gradedRound, grade, toldStart, toldLastCall, toldEnd)

const Activities& rules(const Game& game) {
    return game.world().read<Activities>("activities");
}

Activity current(const Game& game) {
    return Activity::at(game.now());
}

// Writes to an entry go through here, so that nothing carries over from an earlier round: a stale
// entry is wiped in place, with its unclaimed shares, its award mark and its rift. To read a score
// alone, activityScore leaves the state as it is.
ActivityEntry& entryOf(Game& game, const Player& player) {
    auto& entry = game.state<ActivityEntry>(player);
    if (entry.round != current(game).id) entry = {.round = current(game).id};
    return entry;
}

// Compares addresses, so it needs the game's own player object, not a copy.
bool isTownsperson(Game& game, const Player& player) {
    const auto folk = townsfolk(game);
    return std::find(folk.begin(), folk.end(), &player) != folk.end();
}

// Ranks

struct Standing {
    const Player* player;
    int score;
    // 1 for the best, 0 for a player who has no score and so no place on the ladder.
    int rank = 0;
};

/// Everyone with a score in the present round, best first.
std::vector<Standing> ladder(Game& game) {
    std::vector<Standing> all;
    for (const Player* player : game.players())
        if (const int score = activityScore(game, *player); score > 0) all.push_back({player, score});
    // Stable, so players with equal scores keep the order of game.players(). They don't share a
    // rank: scores of 50, 50 and 30 rank 1, 2 and 3.
    std::stable_sort(all.begin(), all.end(), [](const Standing& a, const Standing& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < all.size(); ++i) all[i].rank = static_cast<int>(i) + 1;
    return all;
}

Standing standingOf(Game& game, const Player& player) {
    for (const Standing& standing : ladder(game))
        if (standing.player == &player) return standing;
    return {&player, 0};
}

Json describe(const Standing& standing) {
    Json line = describeEntrant(*standing.player);
    line.update({{"score", standing.score}, {"rank", standing.rank}});
    return line;
}

Json ranksBetween(Game& game, std::ptrdiff_t first, std::ptrdiff_t last) {
    Json lines = Json::array();
    for (const Standing& standing : ladder(game))
        if (standing.rank >= first && standing.rank <= last) lines.push_back(describe(standing));
    return lines;
}

// An id kept from an earlier round is refused rather than applied to the present one. The break
// still belongs to its round, so awards and shares can be collected then.
void requireCurrent(const Game& game, int activityId) {
    require(activityId == current(game).id, "That event is over.");
}

Json getPlayerActivityRankTop(Game& game, int activityId) {
    requireCurrent(game, activityId);
    return ranksBetween(game, 1, kTopRanks);
}

Json getMyActivityRank(Game& game, Player& player, int activityId) {
    requireCurrent(game, activityId);
    const int rank = standingOf(game, player).rank;
    // Ranks below 1 match nobody: rank 1 sees 1 to 3, and a player without a score, at rank 0,
    // sees the top two.
    return ranksBetween(game, rank - kRanksAround, rank + kRanksAround);
}

// Friends

Json getMyActivityFriendsList(Game& game, Player& player, int activityId) {
    requireCurrent(game, activityId);
    ActivityEntry& entry = entryOf(game, player);
    Json friends = Json::array();
    for (const Player* mate : activityFriendsOf(game, player, activityId)) {
        friends.push_back(describe(standingOf(game, *mate)));
        // This is the friend's total for the round, while the outer shareScore is only what still
        // waits. Indexing adds a 0 for a friend who has shared nothing.
        friends.back()["shareScore"] = entry.sharedBy[mate->id];
    }
    return {{"shareScore", entry.shareWaiting}, {"friends", friends}};
}

void share(Game& game, const Player& from, const Player& to, int points) {
    ActivityEntry& entry = entryOf(game, to);
    // Rounded down on each call: at 10 percent, 45 points share 4 and 9 points share none.
    const int part = points * rules(game).sharePercent / 100;
    entry.shareWaiting += part;
    entry.sharedBy[from.id] += part;
}

Json receiveShareScore(Game& game, Player& player, int activityId) {
    requireCurrent(game, activityId);
    ActivityEntry& entry = entryOf(game, player);
    // Cleared as it is read, so the same points can't be taken twice. If the check below refuses,
    // nothing was waiting.
    const int received = std::exchange(entry.shareWaiting, 0);
    require(received > 0, "Your friends have shared nothing new.");
    // Added directly, because addActivityScore would share these points onward to the player's
    // friends.
    entry.score += received;
    return {{"receive", received}, {"score", 0}};
}

// The list

Json describeListing(const Game& game, int id, ActivityKind kind, std::int64_t start, std::int64_t end) {
    const Listing& listing = rules(game).kinds.at(static_cast<int>(kind));
    // The end itself still counts as 1, and the break after it shows 2.
    return {{"activityId", id},         {"activityType", kind},
            {"name", listing.name},     {"status", game.now() <= end ? 1 : 2},
            {"helpFile", listing.page}, {"activityDes", listing.announcement},
            {"startTime", start},       {"endTime", end},
            {"elite", listing.elite}};
}

constexpr int kPlainActivityId = 1;

Json describePlain(const Game& game) {
    constexpr int kWeek = 7 * 24 * 60 * 60;
    // The window moves with the clock, so this activity doesn't end.
    return describeListing(game, kPlainActivityId, ActivityKind::Plain, game.now() - kWeek, game.now() + kWeek);
}

Json describeCurrent(Game& game, Player& player) {
    const Activity activity = current(game);
    // Contest fights count wherever they are fought, so only the other kinds name a section.
    const bool ownMap = activity.kind() != ActivityKind::GroupPvP;
    const Standing standing = standingOf(game, player);
    Json json = describeListing(game, activity.id, activity.kind(), activity.start(), activity.end());
    json.update({{"mapType", ownMap ? 2 : 1},
                 {"mapId", ownMap ? kFestivalSection : 0},
                 {"isJoin", standing.score > 0 ? 1 : 0},
                 {"playerScore", standing.score},
                 {"playerRank", standing.rank},
                 {"friendMaxCount", kMaxActivityFriends},
                 {"friendRate", rules(game).sharePercent},
                 {"friends", getMyActivityFriendsList(game, player, activity.id)}});
    return json;
}

Json getActivityList(Game& game, Player& player) {
    Json list = Json::array({describePlain(game)});
    if (game.server() == Activity::kServer) list.push_back(describeCurrent(game, player));
    return list;
}

Json getActivityById(Game& game, Player& player, int activityId) {
    if (activityId == kPlainActivityId) return describePlain(game);
    requireCurrent(game, activityId);
    return describeCurrent(game, player);
}

// Scores and their awards

Json getActivityScoreByActivityId(Game& game, int /*activityId*/) {
    Json awards = Json::array();
    // One table serves each kind of round, so the id isn't needed.
    for (const auto& [score, reward] : rules(game).awards)
        awards.push_back({{"score", score}, {"isShow", 1}, {"socreReward", describeGoods(game.world(), reward)}});
    return awards;
}

/// Also gives the awards that the score has reached since the last time.
Json getPlayerActivityInfoByPidAndAid(Game& game, Player& player, int activityId) {
    requireCurrent(game, activityId);
    ActivityEntry& entry = entryOf(game, player);
    Json info = {{"playerScore", entry.score}, {"playerRank", standingOf(game, player).rank}};
    // Copied, since the reason is filled in below and the rules are shared by all players.
    for (auto [score, reward] : rules(game).awards) {
        // Pays what lies above the old mark, up to the score. With awards at 100, 200 and 500, a
        // player at 250 whose mark is 120 gets only the one at 200.
        if (score <= entry.awarded || score > entry.score) continue;
        reward.reason = "Score award";
        // The first award creates the key, so a reply without awards has no "reward".
        info["reward"].push_back(grant(game, player, reward));
        info["reward"].back()["activityScore"] = {{"type", ScoreView::Award}, {"score", score}};
    }
    // Moved after the loop, which compares with the old mark. Calling again then pays nothing
    // until the score passes another threshold.
    entry.awarded = entry.score;
    return info;
}

Json getBattleActivityScore(Game& game, Player& player, int activityId) {
    requireCurrent(game, activityId);
    ActivityEntry& entry = entryOf(game, player);
    // Taken out of the entry, so a fight is told once and a second call gets a null reward.
    Json reward = std::exchange(entry.lastFight, {});
    // A capture comes after the fight has been scored.
    if (reward.is_object() && reward["activityScore"]["type"] == ScoreView::MapFight) {
        // Cards gained since the fight count as caught: 20 then and 21 now make 1. The floor of 0
        // covers a player who has fewer cards by now.
        const int caught = std::max(0, static_cast<int>(player.cards.size()) - entry.cardsAfterFight);
        reward["activityScore"]["catchScore"] = caught * rules(game).catchScore;
        // Not scoreFight, which would store a new last fight for the next call to report.
        addActivityScore(game, player, caught * rules(game).catchScore);
    }
    return {{"reward", reward}};
}

// The group PvP contest

/// Titles are numbered from 1, as their pictures are.
int titleFor(const Game& game, int score) {
    const auto& titles = rules(game).titles;
    // With titles at 0, 100 and 300, a score of 150 gives 2.
    return static_cast<int>(
        std::count_if(titles.begin(), titles.end(), [score](const Title& t) { return t.score <= score; }));
}

/// The player and the best of the others, ranked among themselves.
std::vector<Standing> groupOf(Game& game, const Player& player) {
    std::vector<Standing> group;
    std::size_t others = 0;
    for (const Standing& standing : ladder(game)) {
        // Others after the fifth are skipped, but the walk goes on until the player turns up:
        // someone at rank 40 of the ladder is sixth here. A player without a score isn't in the
        // result at all.
        if (standing.player != &player && ++others >= kGroupSize) continue;
        group.push_back({standing.player, standing.score, static_cast<int>(group.size()) + 1});
    }
    return group;
}

// Integer division pairs the ranks: 1 gives 4, 2 and 3 give 3, 4 and 5 give 2, and 6 gives 1.
int gradeFor(int rank) {
    return std::max(1, kBestGrade - rank / 2);
}

// Settles a past contest on the first call in a later round: a player graded 3 in round 8 has a
// lastGrade of 3 and a grade of 0 from round 9 on. A grade of 0 means none, so a contest that was
// sat out leaves lastGrade alone.
ActivityCareer& careerOf(Game& game, const Player& player) {
    auto& career = game.state<ActivityCareer>(player);
    if (career.grade != 0 && career.gradedRound != current(game).id) career.lastGrade = std::exchange(career.grade, 0);
    return career;
}

void scoreInContest(Game& game, Player& player, int points) {
    // Read before the points go in, or a rise in title couldn't be noticed.
    const int titleBefore = titleFor(game, activityScore(game, player));
    scoreFight(game, player, points, {{"type", ScoreView::Duel}, {"score", points}});
    const int title = titleFor(game, activityScore(game, player));
    // Has to follow scoreFight, which replaces lastFight and would drop the title.
    if (title > titleBefore)
        entryOf(game, player).lastFight["title"] = {{"icon", title}, {"num", titleBonus(game, player)}};
    // The first title gives no place in a group, so there is nothing to grade.
    if (title == 1) return;

    // careerOf must run before gradedRound is set. It recognizes an old grade by that number, and
    // would otherwise take it for this round's instead of moving it to lastGrade.
    ActivityCareer& career = careerOf(game, player);
    career.gradedRound = current(game).id;
    for (const Standing& member : groupOf(game, player))
        if (member.player == &player) career.grade = gradeFor(member.rank);
}

/// A place in a group takes the second title.
Json getMyGroupInfo(Game& game, Player& player) {
    enum State { NeedsPoints = 1, InGroup, Finished, NoGroup };
    const Title& needed = rules(game).titles.at(1);
    const int score = activityScore(game, player);
    // Counted from the start of the round, the contest ends at 1200 - 60 = 1140 seconds and the
    // groups close at 1140 - 120 = 1020.
    const std::int64_t closing = current(game).end() - kGroupLeadSeconds;
    const bool qualified = score >= needed.score;
    // Until the closing, the score decides between InGroup and NeedsPoints; from that second on,
    // between Finished and NoGroup.
    const State state = game.now() < closing ? (qualified ? InGroup : NeedsPoints) : (qualified ? Finished : NoGroup);

    Json info = {{"groupState", state},       {"lastGrade", careerOf(game, player).lastGrade},
                 {"endTime", closing},        {"titleIcon", titleFor(game, score)},
                 {"needScore", needed.score}, {"needTitleName", needed.name}};
    if (state != InGroup) return info;
    for (const Standing& member : groupOf(game, player)) {
        Json line = {{"groupScore", member.score}, {"rank", member.rank}, {"grade", gradeFor(member.rank)}};
        // Merged before the name is added, so that only score, rank and grade reach the top level.
        if (member.player == &player) info.update(line);
        line["name"] = member.player->name;
        info["grouper"].push_back(line);
    }
    return info;
}

// On the map

/// In a tower, the first enemy met while no rift is open opens one. While it is open, fights score double.
void meetEnemy(Game& game, Player& player, Json& battle) {
    ActivityEntry& entry = entryOf(game, player);
    // A rift that ends at this very second is already closed, as in scoreMapFight, which doubles
    // only while riftUntil is later than now.
    if (entry.riftUntil <= game.now()) {
        entry.riftUntil = game.now() + kRiftSeconds;
        game.push(player.id, PushType::ActivityMessage,
                  {{"timeType", Deadline::Relative}, {"time", kRiftSeconds}, {"message", "Time rift: double points!"}});
    }
    battle["activity"] = ActivityKind::Tower;
    // entryOf has brought the entry to the present round, so its number serves as the activity id.
    // Without activity friends the answer is 0.
    battle["isFriend"] = activityFriendsOf(game, player, entry.round).empty() ? 0 : game.random(0, 1);
}

void scoreMapFight(Game& game, Player& player, const MapVisit& visit) {
    const int points = rules(game).killScore * static_cast<int>(visit.result->rivals.size());
    // Comes before the section check, because in a contest a won fight counts anywhere on the map.
    if (isRunning(game, ActivityKind::GroupPvP)) return scoreInContest(game, player, points);
    if (!visit.isInActivitySection() || !isRunning(game, current(game).kind())) return;
    // Only towers open rifts, and a new round wipes them, so a boss hunt scores single. Two rivals
    // at 10 points each earn 20, or 40 in a rift, and the doubled figure is also what is shown and
    // shared.
    const int earned = entryOf(game, player).riftUntil > game.now() ? 2 * points : points;
    scoreFight(game, player, earned, {{"type", ScoreView::MapFight}, {"killScore", earned}});
}

void onMap(Game& game, Player& player, const MapVisit& visit) {
    // The reply is touched only for a challenge and the result only once the battle is over, so
    // the test of the moment has to stay in front of each.
    if (visit.moment == MapVisit::Moment::Challenged && visit.isInActivitySection() &&
        isRunning(game, ActivityKind::Tower))
        meetEnemy(game, player, (*visit.reply)["battle"]);
    if (visit.moment == MapVisit::Moment::BattleOver && visit.result->won) scoreMapFight(game, player, visit);
}

// Pushes

/// A client that connects asks for the list by itself.
void onConnected(Game& game, Player& player) {
    if (game.server() != Activity::kServer) return;
    ActivityCareer& career = careerOf(game, player);
    // Keeps announce from pushing a start that the list already shows. Clearing the last call lets
    // a client that reconnects in the final minutes be warned again.
    career.toldStart = current(game).id;
    career.toldLastCall = 0;
}

/// On every tick, so that each is pushed as it comes: a client's hub follows the calendar as closely as its paper.
void announce(Game& game, Player& player) {
    const Activity activity = current(game);
    // Negative during the break, when nothing is pushed.
    const std::int64_t left = activity.end() - game.now();
    if (game.server() != Activity::kServer || left < 0) return;
    ActivityCareer& career = careerOf(game, player);
    // Asking also marks the round as told, so this answers true once per round and must come last
    // in a condition.
    const auto isNews = [&](int& told) { return std::exchange(told, activity.id) != activity.id; };

    // At most one push goes out per tick. From 300 seconds left down to 3 it can be the last call,
    // and below 3 the end. If the last call's isNews stood before its time check, an early tick
    // would mark the message as told and it would not be sent.
    if (isNews(career.toldStart)) {
        game.push(player.id, PushType::ActivityState, {{"activityState", 1}});
    } else if (left < kEndLeadSeconds) {
        if (isNews(career.toldEnd)) game.push(player.id, PushType::ActivityState, {{"activityState", 2}});
    } else if (left <= kLastCallSeconds && isNews(career.toldLastCall)) {
        game.push(
            player.id, PushType::ActivityMessage,
            {{"timeType", Deadline::Absolute}, {"time", activity.end()}, {"message", "The event is about to end!"}});
    }
}

}  // namespace

ActivityKind Activity::kind() const {
    constexpr ActivityKind kRotation[] = {ActivityKind::BossHunt, ActivityKind::Tower, ActivityKind::GroupPvP};
    // Three rounds of 20 minutes fill an hour. Round 7 starts at 7 * 20 = 140 minutes, 20 past the
    // hour, and 7 % 3 = 1 makes it a tower.
    return kRotation[id % std::size(kRotation)];
}

bool isRunning(const Game& game, ActivityKind kind) {
    // The end itself still counts as running, the break doesn't. The start needs no test, since
    // current picks the round that holds the present time.
    return game.server() == Activity::kServer && current(game).kind() == kind && game.now() <= current(game).end();
}

int activityScore(Game& game, const Player& player) {
    const auto* entry = game.find<ActivityEntry>(player.id);
    // An entry from an earlier round counts as 0 but isn't wiped here.
    const int earned = entry && entry->round == current(game).id ? entry->score : 0;
    // Townsfolk get this on top, by level, without having to fight. It isn't part of the entry's
    // score, so it is neither shared nor counted for awards.
    return earned + (isTownsperson(game, player) ? player.level() * rules(game).townsfolkScore : 0);
}

void addActivityScore(Game& game, Player& player, int points) {
    entryOf(game, player).score += points;
    for (const Player* mate : activityFriendsOf(game, player, current(game).id)) {
        // Goes to the friend's waiting points, not to their score, so one share doesn't set off
        // another.
        share(game, player, *mate, points);
        // Townsfolk play only alongside their friends.
        if (isTownsperson(game, *mate)) share(game, *mate, player, points);
    }
    // Runs after the score has changed and covers the whole ladder, since one player's rise can
    // push others down.
    for (const Standing& standing : ladder(game)) game.state<ActivityRanks>(*standing.player).now = standing.rank;
}

void scoreFight(Game& game, Player& player, int points, Json shown) {
    addActivityScore(game, player, points);
    ActivityEntry& entry = entryOf(game, player);
    entry.lastFight = {{"activityScore", std::move(shown)}};
    // The baseline from which getBattleActivityScore counts catches.
    entry.cardsAfterFight = static_cast<int>(player.cards.size());
}

std::string nameOf(const Game& game, ActivityKind kind) {
    return rules(game).kinds.at(static_cast<int>(kind)).name;
}

int duelPoints(Game& game, const Player& rival) {
    // With a duelScore of 20, a rival at level 15 is worth 35.
    return isRunning(game, ActivityKind::GroupPvP) ? rules(game).duelScore + rival.level() : 0;
}

void scoreDuel(Game& game, Player& player, const Player& rival) {
    if (const int points = duelPoints(game, rival); points > 0) scoreInContest(game, player, points);
}

double titleBonus(Game& game, const Player& player) {
    if (!isRunning(game, ActivityKind::GroupPvP)) return 0;
    // titleFor counts from 1 and the vector from 0, hence the step back.
    return rules(game).titles.at(titleFor(game, activityScore(game, player)) - 1).bonus;
}

Json describeGoods(const World& world, const Reward& reward) {
    enum Type { Prop = 1, Card, Coins };
    Json goods = Json::array();
    for (const RewardItem& item : itemsOf(world, reward)) {
        using Kind = RewardItem::Kind;
        // A piece is shown as a card. Whatever is neither card, piece nor gold falls through to
        // Prop, as a new kind of item would.
        const Type type = item.kind == Kind::Card || item.kind == Kind::Piece ? Card
                          : item.kind == Kind::Gold                           ? Coins
                                                                              : Prop;
        goods.push_back({{"type", type}, {"icon", item.icon}, {"name", item.name}, {"num", item.count}});
    }
    return goods;
}

Json describeEntrant(const Player& player) {
    return {{"playerId", player.id}, {"headId", player.hero().kind}, {"level", player.level()}, {"name", player.name}};
}

void registerActivityService(Registry& registry) {
    registry.command("activityService", "getActivityList", getActivityList);
    registry.command("activityService", "getActivityById", getActivityById);
    registry.command("activityService", "getActivityScoreByActivityId", getActivityScoreByActivityId);
    registry.command("activityService", "getPlayerActivityInfoByPidAndAid", getPlayerActivityInfoByPidAndAid);
    registry.command("activityService", "getBattleActivityScore", getBattleActivityScore);
    registry.command("playerActivityService", "getPlayerActivityRankTop", getPlayerActivityRankTop);
    registry.command("playerActivityService", "getMyActivityRank", getMyActivityRank);
    registry.command("playerActivityService", "getMyActivityFriendsList", getMyActivityFriendsList);
    registry.command("playerActivityService", "receiveShareScore", receiveShareScore);
    registry.command("playerActivityService", "getMyGroupInfo", getMyGroupInfo);
    registry.onMap(onMap);
    registry.on(Registry::Event::Connected, onConnected);
    registry.on(Registry::Event::Tick, announce);
    // Gives the veteran a past grade of 3, which stays until careerOf replaces it with a newer
    // one.
    registry.seed("activities",
                  [](Game& game) { game.state<ActivityCareer>(veteran(game)).lastGrade = kBestGrade - 1; });
}

}  // namespace sandbox
