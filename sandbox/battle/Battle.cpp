/*
 * Runs a battle in two steps. startBattle checks the energy, stores the battle as the player's
 * open one and returns the set-up for the client. fightBattle spends the energy, simulates the
 * rounds, lets the settlement for this kind of battle handle the result, and stores the replay,
 * which answers repeated requests. The player's army is mustered afresh in both steps, so changes
 * to the cards in between count in the fight.
 */
#include "sandbox/battle/Battle.h"

#include "sandbox/Service.h"
#include "sandbox/battle/Simulator.h"

#include <algorithm>

namespace sandbox {

SANDBOX_RECORD(Battle, kind, type, team, rivals, rounds, energy, title, rivalTitle, power, talk, context)

namespace {

constexpr double kFullTeamFactor = 1.1;

/// Numbered as the "type" in "titleAdd".
enum class Announcement { Title = 1, Elite = 2, FullTeam = 3 };

/// A player has at most one.
struct OpenBattle {
    int id = 0;
    int playerId = 0;
    Battle battle;
    /// Null until it has been fought.
    Json replay;
};
SANDBOX_RECORD(OpenBattle, id, playerId, battle, replay)

OpenBattle* findBattle(Game& game, int battleId) {
    // Open battles are kept by player, so finding one by its id means looking through all of them.
    for (OpenBattle* open : game.all<OpenBattle>())
        if (open->id == battleId) return open;
    return nullptr;
}

// Only fighters with health left count, so a full line-up with one fallen card is not a full team.
bool isFull(const Army& army) {
    return std::count_if(army.fighters.begin(), army.fighters.end(),
                         [](const Fighter& fighter) { return fighter.health > 0; }) == kTeamColumns;
}

Army muster(const World& world, const Player& player, const Battle& battle) {
    Army army{lineUp(world, player, battle.team)};
    if (battle.type == BattleType::Duel) army.substitutes = lineUp(world, player, battle.team, &Slot::substitute);
    if (battle.type == BattleType::Map)
        for (Fighter& fighter : army.fighters) fighter.health = healthOf(world, player.card(fighter.cardId));
    // Comes after the health has been set, because isFull depends on it. A title of 0 counts as 1:
    // power 1, title 1.2 and a full team give 1 * 1.2 * 1.1 = 1.32.
    army.factor = battle.power * (battle.title > 0 ? battle.title : 1) * (isFull(army) ? kFullTeamFactor : 1);
    return army;
}

// The card id is filled in for the player's own side only; rivals carry 0.
Json describeSide(Side side, const std::vector<Fighter>& fighters) {
    Json cards = Json::array();
    for (const Fighter& fighter : fighters)
        cards.push_back({{"index", indexOf(side, fighter.column)},
                         {"iconId", fighter.kind},
                         {"playerCardId", side == Side::Self ? fighter.cardId : 0},
                         {"hp", fighter.health},
                         {"maxHp", fighter.stats.hp},
                         {"x", fighter.column},
                         {"y", fighter.row},
                         {"elite", fighter.elite}});
    return cards;
}

Json announcements(const Battle& battle, const Army& self) {
    Json list = Json::array();
    // One title on either side is enough for the entry. If only the rival has one, value1 is the
    // neutral factor 1; if only the player has one, value2 goes out as it is stored.
    if (battle.title > 0 || battle.rivalTitle > 0)
        list.push_back({{"type", Announcement::Title},
                        {"value1", battle.title > 0 ? battle.title : 1},
                        {"value2", battle.rivalTitle}});
    if (std::any_of(battle.rivals.begin(), battle.rivals.end(), [](const Fighter& rival) { return rival.elite > 0; }))
        list.push_back({{"type", Announcement::Elite}});
    if (isFull(self)) list.push_back({{"type", Announcement::FullTeam}, {"value1", kFullTeamFactor}});
    return list;
}

int totalHealth(const std::vector<Fighter>& fighters) {
    int total = 0;
    for (const Fighter& fighter : fighters) total += fighter.health;
    return total;
}

// Wiping out the rival wins any battle. Otherwise the greater share left decides, and a tie is
// lost: 0.6 against 0.5 wins, 0.5 against 0.5 does not. A boss has to be wiped out.
bool hasWon(const Battle& battle, const Army& self, const Army& rival) {
    return rival.isWipedOut() || (battle.type != BattleType::Boss && self.shareLeft() > rival.shareLeft());
}

/// The client shows its win panel for a report with updates, so a win has one for every card and a loss none.
Json report(const World& world, Player& player, const Army& self, const BattleResult& result) {
    Json updates = Json::array();
    for (const Fighter& fighter : self.fighters) {
        // The settlement has already run by now, so each card is looked up again before it is
        // given experience.
        if (!result.won || !player.findCard(fighter.cardId)) continue;
        updates.push_back(giveExperience(world, player, player.card(fighter.cardId), result.experience));
        updates.back()["index"] = indexOf(Side::Self, fighter.column);
    }
    return {{"winner", result.won ? Side::Self : Side::Rival}, {"update", updates}};
}

}  // namespace

Json startBattle(Game& game, Player& player, Battle battle) {
    // Energy is only checked here and is spent in fightBattle, so a battle that is set up but
    // never fought costs nothing.
    require(player.energy.value >= battle.energy, "You do not have enough energy.");
    // Team 0 stands for the main team. It is resolved before the battle is stored, so choosing
    // another main team later does not change who fights.
    if (battle.team == 0) battle.team = player.mainTeam;
    const Army self = muster(game.world(), player, battle);
    const int id = game.nextId("battle");

    Json setUp = {{"bid", id},
                  {"battleType", battle.type},
                  {"energy", battle.energy},
                  {"self", describeSide(Side::Self, self.fighters)},
                  {"slave", describeSide(Side::Self, self.substitutes)},
                  {"rival", describeSide(Side::Rival, battle.rivals)},
                  {"titleAdd", announcements(battle, self)}};
    if (!battle.talk.is_null()) setUp["talk"] = battle.talk;
    // Replaces the player's earlier open battle, whose id is then no longer found. The battle is
    // moved from here, so the set-up has to be complete by now.
    game.state<OpenBattle>(player) = {id, player.id, std::move(battle)};
    return setUp;
}

Json fightBattle(Game& game, int battleId) {
    OpenBattle* open = findBattle(game, battleId);
    require(open != nullptr, "That battle is over.");
    // Returning the stored replay before anything else keeps a repeated request from spending
    // energy or settling the battle twice.
    if (!open->replay.is_null()) return open->replay;

    const World& world = game.world();
    const Battle battle = open->battle;
    Player& player = game.player(open->playerId);
    player.spendEnergy(battle.energy);
    Army self = muster(world, player, battle);
    Army rival{.fighters = battle.rivals, .factor = battle.rivalTitle > 0 ? battle.rivalTitle : 1};
    require(!self.isWipedOut(), "None of your cards can fight.");
    require(!rival.isWipedOut(), "There is nobody left to fight.");

    Json actions = simulate(game, self, rival, battle.rounds);
    // On the map, wounds last: the health left is saved to the cards, and the next muster for a
    // map battle starts from it.
    if (battle.type == BattleType::Map)
        for (const Fighter& fighter : self.fighters) setHealth(world, player.card(fighter.cardId), fighter.health);

    // The simulation worked on the copy in `rival`, so battle.rivals still holds the starting
    // health. Rivals that began with 300 in total and have 120 left took 180 damage.
    BattleResult result{battle, battleId, hasWon(battle, self, rival),
                        totalHealth(battle.rivals) - totalHealth(rival.fighters), rival.fighters};
    game.registry().settlement(battle.kind)(game, player, result);
    result.replay["battle"] = std::move(actions);
    result.replay["report"] = report(world, player, self, result);
    // The stored battle is written to after the settlement has run, so a settlement must leave the
    // player's open battle in place.
    return open->replay = std::move(result.replay);
}

void forgetBattle(Game& game, int battleId) {
    // An id that is not found is ignored, so forgetting a battle twice does no harm.
    if (const OpenBattle* open = findBattle(game, battleId)) game.erase<OpenBattle>(open->playerId);
}

}  // namespace sandbox
