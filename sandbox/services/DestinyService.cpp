// The destiny board.

#include "sandbox/Service.h"
#include "sandbox/services/MapService.h"

namespace sandbox {
namespace {

// Together with kPointsPerType this makes 56 points, with ids 1 to 56.
constexpr int kTypes = 7;
constexpr int kPointsPerType = 8;

/// Mirrors content/summon/world/destiny.yaml.
struct DestinyPoint {
    // What lighting the point adds to the player's stats; the two fields below are its price in
    // destiny and in gold.
    Stats gain;
    int points = 0;
    int gold = 0;
};
SANDBOX_RECORD(DestinyPoint, gain, points, gold)

/// Points are lit in the order of their ids, which start at 1.
struct DestinyProgress {
    // As there are no gaps, this count is also the id of the last lit point.
    int lit = 0;
};
SANDBOX_RECORD(DestinyProgress, lit)

int typeOf(int id) {
    // Ids 1 to 8 give type 1, and id 9 gives 8 / 8 + 1 = 2.
    return (id - 1) / kPointsPerType + 1;
}

// The table is read for the first type only, and later types scale it. Id 10 takes the entry at
// index 1 with the gain at 200 percent and both prices doubled. The table needs eight entries, or
// at() throws.
DestinyPoint pointOf(const Game& game, int id) {
    const DestinyPoint& first = game.world().read<std::vector<DestinyPoint>>("destiny").at((id - 1) % kPointsPerType);
    const int type = typeOf(id);
    return {first.gain.percent(100 * type), first.points * type, first.gold * type};
}

// Gives eight numbers with ":" between them. Their order is fixed, and the constant 0 holds the
// sixth place.
std::string describe(const DestinyPoint& point) {
    const Stats& gain = point.gain;
    std::string text;
    for (const int number : {gain.hp, gain.atk, gain.agi, gain.def, gain.mag, 0, point.points, point.gold})
        text += (text.empty() ? "" : ":") + std::to_string(number);
    return text;
}

Json totalsOf(const Player& player) {
    const Stats& total = player.destiny;
    return {{"desHp", total.hp},   {"desAtk", total.atk}, {"desDef", total.def},
            {"desMag", total.mag}, {"desAgi", total.agi}, {"destinyNum", player.destinyPoints}};
}

Json getPlayerDestiny(Game& game, Player& player, int openMap) {
    const int lit = game.state<DestinyProgress>(player).lit;
    Json info = {{"type", kTypes}};
    for (int id = 1; id <= kTypes * kPointsPerType; ++id) {
        const std::string type = std::to_string(typeOf(id));
        const int status = id <= lit ? 1 : 0;
        info[type].push_back({{"id", id}, {"status", status}, {"des", describe(pointOf(game, id))}});
        // Points are lit in order, so the status of a type's last point tells whether the whole
        // type is done: type 1 is done once lit reaches 8.
        if (id % kPointsPerType == 0) info["typeStart"][type] = status;
    }
    Json board = totalsOf(player);
    board["info"] = info;
    // An openMap of 0 stands for no map, and sceneReward is then not asked.
    board["mapfirstNum"] = openMap == 0 ? 0 : sceneReward(game, openMap, true).destiny;
    board["mapNum"] = openMap == 0 ? 0 : sceneReward(game, openMap, false).destiny;
    return board;
}

Json lightsPlayerDestiny(Game& game, Player& player, int id) {
    // The increment yields the only id that is accepted and records it as lit. After id 56 the
    // next would be 57, whose type is 8, so the board ends there.
    require(id == ++game.state<DestinyProgress>(player).lit && typeOf(id) <= kTypes, "That star is not the next one.");
    const DestinyPoint point = pointOf(game, id);
    require(player.destinyPoints >= point.points, "You need more destiny. It is earned on adventures.");
    // Destiny is subtracted directly, so the check above is what keeps it from going below 0.
    player.destinyPoints -= point.points;
    player.spendGold(point.gold);
    // Adds to the running sum that totalsOf reads, so it has to come before the reply is built.
    player.destiny = player.destiny + point.gain;

    Json reply = totalsOf(player);
    reply.update({{"gold", player.gold}, {"destinyId", id}, {"oldType", typeOf(id)}});
    // Sent only when this point completes its type, as id 16 does for type 2.
    if (id % kPointsPerType == 0) reply["type"] = typeOf(id);
    return reply;
}

}  // namespace

void registerDestinyService(Registry& registry) {
    registry.command("playerDestinyService", "getPlayerDestiny", getPlayerDestiny);
    registry.command("playerDestinyService", "lightsPlayerDestiny", lightsPlayerDestiny);
}

}  // namespace sandbox
