// Walking the adventure map. The scenes are built from content/map/scenes, together with the client's tile maps.

#include "sandbox/services/MapService.h"

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/battle/Capture.h"

#include <algorithm>

namespace sandbox {
namespace {

using Moment = MapVisit::Moment;

// Moves a player through a scene, which is a graph of stops joined by exits. The player's Walk
// holds the scene, the trail of stop indices, the turns chosen at forks and the stop of a pending
// battle. Entering a scene starts or resumes the walk, and each later step either adds a stop to
// the trail, raises a battle or passes the scene. Moving, turning, fighting and leaving are
// refused unless the walk is on the given scene, so entering comes first. A battle is built from
// the walk's pending stop and settled later by the "map" handler, which adds that stop to the
// trail after a win.
constexpr int kFirstScene = 0x10101;
constexpr int kFirstSceneAfterTutorial = 0x10201;
constexpr int kRivalsScene = 0x20101;
// Ids below this share one furthest scene per player, and from here on each stage has its own; see
// frontier.
constexpr int kFirstActivityScene = 0x200000;
// Combined with a rival's kind in one icon number, so kinds have to stay below 16777216 for the
// mark to be separable.
constexpr int kBossMark = 1 << 24;
// Stop 0 is the start of a scene, so "none" has to be a negative index.
constexpr int kNoStop = -1;
constexpr int kCapturePercent = 50;

/// One line of a dialogue. Without an id it is the hero's.
struct Line {
    int id = 0;
    int type = 0;
    std::string name;
    std::string expr;
    std::string msg;
};
SANDBOX_RECORD(Line, id, type, name, expr, msg)

/// A cell on which the hero halts.
struct Stop {
    int x = 0;
    int y = 0;
    /// The stop that each exit leads to, by the exit's bit. The end has none.
    std::map<int, int> exits;
    int picture = 0;
    int gold = 0;
    std::map<int, int> props;
    /// Rewards, or null. A chest is opened on the spot, the boxes at the end.
    Json chest;
    Json redBox;
    Json goldBox;
    std::vector<Line> talk;
    std::vector<Monster> rivals;
    bool boss = false;
    int experience = 0;
    std::map<int, std::vector<Line>> battleTalk;
};
SANDBOX_RECORD(Stop, x, y, exits, picture, gold, props, chest, redBox, goldBox, talk, rivals, boss, experience,
               battleTalk)

struct Scene {
    int id = 0;
    std::string name;
    int next = 0;
    int side = 0;
    /// The start comes first.
    std::vector<Stop> stops;
    Reward reward;
    Reward firstReward;
};
SANDBOX_RECORD(Scene, id, name, next, side, stops, reward, firstReward)

/// A player's way through the open scene.
struct Walk {
    int scene = kNoScene;
    /// The stops that are behind the hero, and last the one where the hero stands.
    std::vector<int> trail{0};
    /// The exit chosen at each fork.
    std::map<int, int> turns;
    /// The stop whose battle has yet to be won.
    int facing = kNoStop;
};
SANDBOX_RECORD(Walk, scene, trail, turns, facing)

struct MapProgress {
    int unlocked = kFirstScene;
    /// By stage.
    std::map<int, int> unlockedInActivities;
    std::set<int> passed;
};
SANDBOX_RECORD(MapProgress, unlocked, unlockedInActivities, passed)

int stageOf(int scene) {
    // The low byte is the scene's number within its stage, so 0x10201 belongs to stage 0x102.
    return scene >> 8;
}

const std::vector<Scene>& scenes(Game& game) {
    return game.world().read<std::vector<Scene>>("scenes");
}

const Scene& sceneOf(Game& game, int id) {
    const auto& all = scenes(game);
    const auto found = std::find_if(all.begin(), all.end(), [id](const Scene& scene) { return scene.id == id; });
    // Scene ids arrive from the client, so an unknown one is refused before the iterator is
    // dereferenced.
    require(found != all.end(), "There is no such place.");
    return *found;
}

/// The furthest unlocked scene of those that are counted together with this one.
int& frontier(Game& game, const Player& player, int scene) {
    // The result is a reference into the player's state, so callers raise the limit by assigning
    // to it.
    auto& progress = game.state<MapProgress>(player);
    if (scene < kFirstActivityScene) return progress.unlocked;
    // A stage seen for the first time starts with its first scene open: 0x200103 is in stage
    // 0x2001, whose entry begins at 0x200101.
    return progress.unlockedInActivities.try_emplace(stageOf(scene), stageOf(scene) << 8 | 1).first->second;
}

// Fetches the open walk for a command that acts on it. A player without a walk has the scene
// kNoScene, so a request for that very id would match and has to be refused separately.
Walk& walkIn(Game& game, const Player& player, int scene) {
    Walk& walk = game.state<Walk>(player);
    require(walk.scene == scene && scene != kNoScene, "You are not on that map.");
    return walk;
}

void endWalk(Game& game, Player& player) {
    // A default Walk has no scene, and its trail holds just the start. References to the player's
    // walk stay usable but now read as this empty one.
    game.state<Walk>(player) = {};
    for (Card& card : player.cards) heal(card);
}

Json placeOf(const Stop& stop) {
    return {{"x", stop.x}, {"y", stop.y}};
}

bool isAt(const Stop& stop, const Json& place) {
    // A missing coordinate becomes null, which equals no number. The object test comes first
    // because value() throws on other kinds of JSON.
    return place.is_object() && place.value("x", Json()) == stop.x && place.value("y", Json()) == stop.y;
}

// Takes the lines by value, since the hero's id and name are filled in per player and the scene's
// own lines are shared.
Json spoken(const Player& player, std::vector<Line> lines) {
    for (Line& line : lines) {
        if (line.id != 0) continue;
        line.id = player.hero().kind;
        line.name = player.name;
    }
    return lines;
}

/// The boxes of one colour that have been picked up so far.
std::vector<Reward> boxesHeld(const Scene& scene, const Walk& walk, Json Stop::*box) {
    std::vector<Reward> boxes;
    // Nothing is stored when a box is found. The trail is searched again instead, so a box counts
    // once its stop is on the trail.
    for (const int stop : walk.trail)
        if (const Json& content = scene.stops.at(stop).*box; !content.is_null()) boxes.push_back(content.get<Reward>());
    return boxes;
}

Json describeWalk(const Scene& scene, const Walk& walk) {
    Json roles = Json::array(), treasures = Json::array(), turns = Json::array();
    for (const Stop& stop : scene.stops) {
        Json object = placeOf(stop);
        // A stop with rivals shows the first of them. A boss of kind 5 gives 16777216 + 5 =
        // 16777221, while a stop without rivals shows its picture.
        object["icon"] = stop.rivals.empty() ? stop.picture : stop.rivals.front().kind | (stop.boss ? kBossMark : 0);
        // An icon of 0 means that there is nothing to draw, so the stop is left out of both lists.
        if (object["icon"] != 0) (stop.rivals.empty() ? treasures : roles).push_back(object);
    }
    for (const int stop : walk.trail) {
        // Just the forks with a recorded choice are sent, including the one where the hero stands
        // if its exit is already chosen.
        if (!walk.turns.contains(stop)) continue;
        turns.push_back(placeOf(scene.stops.at(stop)));
        turns.back()["id"] = walk.turns.at(stop);
    }
    return {{"size", {{"x", scene.side}, {"y", scene.side}}},
            {"path", {{"turn", turns}, {"pos", placeOf(scene.stops.at(walk.trail.back()))}}},
            {"role", roles},
            {"treasure", treasures},
            {"redBox", boxesHeld(scene, walk, &Stop::redBox).size()},
            {"goldBox", boxesHeld(scene, walk, &Stop::goldBox).size()}};
}

Json getMapInfoByMapId(Game& game, Player& player, int sceneId) {
    const Scene& scene = sceneOf(game, sceneId);
    require(sceneId <= frontier(game, player, sceneId), "That place is still locked.");
    Walk& walk = game.state<Walk>(player);
    // Entering the scene that is already open resumes its trail and turns. Entering another one
    // replaces the walk.
    if (walk.scene != sceneId) walk = {.scene = sceneId};
    // A pending battle is dropped here, and the hero has to step onto its cell again. A battle
    // begun earlier then fails the stop check in settleBattle.
    walk.facing = kNoStop;

    Json info = describeWalk(scene, walk);
    game.registry().fire({Moment::Entered, sceneId, &info}, game, player);
    return info;
}

void updatePosDirection(Game& game, Player& player, int sceneId, Json choice) {
    Walk& walk = walkIn(game, player, sceneId);
    const int here = walk.trail.back();
    const Stop& stop = sceneOf(game, sceneId).stops.at(here);
    // The place is checked first because reading "id" is valid just for an object, which isAt has
    // then established.
    require(isAt(stop, choice) && choice["id"].is_number_integer(), "You are not at that fork.");
    const int exit = choice["id"];
    require(stop.exits.contains(exit), "No road leads that way.");
    // An earlier choice is kept by try_emplace, so repeating the same exit succeeds and a
    // different one is refused.
    require(walk.turns.try_emplace(here, exit).first->second == exit, "You have already chosen another way.");
}

int stopAhead(const Scene& scene, const Walk& walk) {
    const int here = walk.trail.back();
    const auto& exits = scene.stops.at(here).exits;
    // With a single exit there is nothing to choose, so no turn has to be recorded first.
    if (exits.size() == 1) return exits.begin()->second;
    require(walk.turns.contains(here), "Choose a way first.");
    return exits.at(walk.turns.at(here));
}

/// Hands out the scene's rewards, opens the boxes and unlocks what follows.
Json pass(Game& game, Player& player, const Scene& scene, const Walk& walk) {
    Reward reward = scene.reward;
    // The insertion succeeds just the first time the scene is passed, which is when the first
    // reward is added.
    if (game.state<MapProgress>(player).passed.insert(scene.id).second) reward += scene.firstReward;
    reward.reason = scene.name;
    Json shown = Json::object();
    for (const auto& [box, content] : {std::pair{Box::Red, &Stop::redBox}, std::pair{Box::Gold, &Stop::goldBox}}) {
        Reward contents;
        for (const Reward& each : boxesHeld(scene, walk, content)) contents += each;
        shown.update(grant(game, player, contents, box));
    }
    // `walk` refers to the player's state, which this resets. The boxes have to be gathered from
    // its trail before this line.
    endWalk(game, player);
    shown.update(grant(game, player, reward));

    // Past the last scene lies one that does not exist, so that the last is passed for the first time only once.
    int& unlocked = frontier(game, player, scene.id);
    // Replaying an early scene must not lower the limit: with 0x10203 unlocked, passing 0x10101
    // leaves it at 0x10203.
    unlocked = std::max(unlocked, scene.next != 0 ? scene.next : scene.id + 1);
    shown["mapId"] = unlocked;
    game.registry().fire({Moment::Passed, scene.id, &shown}, game, player);
    return shown;
}

// Gold, props and the chest are granted at once. The red and gold boxes are just announced here,
// and `pass` grants their contents.
Json collect(Game& game, Player& player, const Stop& stop) {
    Json found = grant(game, player, {.gold = stop.gold, .props = stop.props});
    if (!stop.chest.is_null()) found["woodBox"] = grant(game, player, stop.chest.get<Reward>());
    if (!stop.redBox.is_null()) found["redBox"] = 1;
    if (!stop.goldBox.is_null()) found["goldBox"] = 1;
    return found;
}

// Takes one step to the stop ahead. The client names the cell it expects, and the step is refused
// if that differs from what the trail and turns lead to.
Json updateMapLocation(Game& game, Player& player, int sceneId, Json place) {
    Walk& walk = walkIn(game, player, sceneId);
    const Scene& scene = sceneOf(game, sceneId);
    const int ahead = stopAhead(scene, walk);
    const Stop& stop = scene.stops.at(ahead);
    require(isAt(stop, place), "You cannot get there from here.");
    // Stamina is taken after the checks, so a refused step costs none. Stepping up to a battle
    // again after a loss costs another point.
    player.spendStamina(1);

    Json reply = Json::object();
    if (!stop.rivals.empty()) {
        // The trail stays as it is, so the hero is still on the stop before the battle until
        // settleBattle records a win.
        walk.facing = ahead;
        reply["battle"] = Json::object();
        game.registry().fire({Moment::Challenged, sceneId, &reply}, game, player);
    } else if (stop.exits.empty()) {
        reply["event"] = pass(game, player, scene, walk);
    } else {
        walk.trail.push_back(ahead);
        reply = collect(game, player, stop);
        if (reply.empty() && stop.talk.empty())
            game.registry().fire({Moment::Encounter, sceneId, &reply}, game, player);
    }
    // `stop` belongs to the scene's data and not to the walk, so it can still be read after `pass`
    // has reset the walk.
    if (!stop.talk.empty()) reply["talk"] = spoken(player, stop.talk);
    reply["stamina"] = player.stamina.value;
    return reply;
}

Json exitMap(Game& game, Player& player, int sceneId) {
    walkIn(game, player, sceneId);
    endWalk(game, player);
    // Described after endWalk, so that the reply shows the hero healed.
    return {{"hero", describe(game.world(), player, player.hero())}};
}

int getActivityOpenMapId(Game& game, Player& player, int stage) {
    // The upper limit keeps the shift below within an int: stage 0xFFFF gives 0xFFFF01.
    require(stage >= stageOf(kFirstActivityScene) && stage <= 0xFFFF, "That is not an activity's stage.");
    // sceneOf refuses a stage that has no first scene before frontier can create an entry for it.
    return frontier(game, player, sceneOf(game, stage << 8 | 1).id);
}

Json getPlayerBattleQueueInfo(Game& game, Player& player, int sceneId) {
    const Walk& walk = walkIn(game, player, sceneId);
    require(walk.facing != kNoStop, "There is nobody to fight here.");
    const Stop& stop = sceneOf(game, sceneId).stops.at(walk.facing);

    // The context travels with the battle, and settleBattle reads the scene and stop back from it
    // under these same keys.
    Battle battle{.kind = "map",
                  .rivals = lineUp(game.world(), stop.rivals),
                  .context = {{"scene", sceneId}, {"stop", walk.facing}}};
    for (const auto& [round, lines] : stop.battleTalk)
        battle.talk.push_back({{"round", round}, {"content", spoken(player, lines)}});
    // Fired before the battle is handed over, because startBattle takes it by move.
    game.registry().fire({.moment = Moment::BattleSetUp, .scene = sceneId, .battle = &battle}, game, player);
    return startBattle(game, player, std::move(battle));
}

/// A win takes the hero onto the battle's cell; after a loss it can be tried again.
void settleBattle(Game& game, Player& player, BattleResult& result) {
    const int sceneId = result.battle.context.at("scene");
    Walk& walk = walkIn(game, player, sceneId);
    // The pending stop is cleared as it is read, so the same battle cannot be settled a second
    // time.
    const int stop = std::exchange(walk.facing, kNoStop);
    require(result.battle.context.at("stop") == stop, "That battle is over.");
    if (result.won) walk.trail.push_back(stop);
    const Stop& fought = sceneOf(game, sceneId).stops.at(stop);
    result.experience = fought.experience;
    // A boss is not offered for capture, whatever the result.
    if (!fought.boss) offerCapture(game, player, result, kCapturePercent);
    game.registry().fire({.moment = Moment::BattleOver, .scene = sceneId, .result = &result}, game, player);
}

void seedProgress(Game& game) {
    int last = 0;
    for (const Scene& scene : scenes(game))
        if (scene.id < kFirstActivityScene) last = std::max(last, scene.id);
    unlockScene(game, veteran(game), last);
    unlockScene(game, rival(game), kRivalsScene);
}

}  // namespace

bool MapVisit::isInActivitySection() const {
    return scene >= kFirstActivityScene;
}

int openScene(Game& game, const Player& player) {
    return game.state<Walk>(player).scene;
}

const Reward& sceneReward(Game& game, int scene, bool firstTime) {
    return firstTime ? sceneOf(game, scene).firstReward : sceneOf(game, scene).reward;
}

int unlockedScene(Game& game, const Player& player) {
    return game.state<MapProgress>(player).unlocked;
}

void unlockScene(Game& game, const Player& player, int scene) {
    // This assigns without comparing, so it can also move the limit back. Callers that must not
    // lose progress take the maximum first, as skipTutorialScenes does.
    frontier(game, player, scene) = scene;
}

void skipTutorialScenes(Game& game, const Player& player) {
    unlockScene(game, player, std::max(unlockedScene(game, player), kFirstSceneAfterTutorial));
}

void registerMapService(Registry& registry) {
    registry.command("mapInfoService", "getMapInfoByMapId", getMapInfoByMapId);
    registry.command("mapInfoService", "updateMapLocation", updateMapLocation);
    registry.command("mapInfoService", "updatePosDirection", updatePosDirection);
    registry.command("mapInfoService", "exitMap", exitMap);
    registry.command("mapInfoService", "getActivityOpenMapId", getActivityOpenMapId);
    registry.command("battleQueueService", "getPlayerBattleQueueInfo", getPlayerBattleQueueInfo);
    registry.battle("map", settleBattle);
    registry.loginInfo("map", [](Game& game, Player& player) {
        // "openMapId" is -1 while no scene is open.
        return Json{{"mapId", unlockedScene(game, player)}, {"openMapId", openScene(game, player)}};
    });
    registry.seed("map", seedProgress);
}

}  // namespace sandbox
