// Formations, and the three teams that stand in them.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// A flat price, however many formations are still lacking.
constexpr int kAllFormationsPrice = 300;

Slot& slotAt(Team& team, int column) {
    // The column comes from the client and is used as an index, so it is checked here for saving,
    // previewing and swapping alike.
    require(column >= 0 && column < kTeamColumns, "There is no such position.");
    return team.slots[column];
}

int numberAt(const Json& position, const char* key) {
    // On a value that is not an object, find also yields end(), so a malformed position gets the
    // same refusal as a missing key. Texts such as "3" and fractions are refused too.
    const auto found = position.find(key);
    require(found != position.end() && found->is_number_integer(),
            std::string("Wrong parameters: a position has no ") + key + ".", kWrongParameters);
    return *found;
}

/// From an array of {"x", "cid", "sid"}; columns that it leaves out stay empty.
Team toTeam(const Player& player, const Json& positions) {
    Team team;
    for (const Json& position : positions) {
        Slot& slot = slotAt(team, numberAt(position, "x"));
        // Pairs each key with the place it fills, so that cards and substitutes go through the
        // same checks.
        for (const auto& [key, place] : {std::pair{"cid", &slot.card}, std::pair{"sid", &slot.substitute}}) {
            const int cardId = numberAt(position, key);
            // 0 or a negative id marks an empty place.
            if (cardId <= 0) continue;
            // Tested against the team as filled so far, which is why each card is written into its
            // place before the next is read.
            require(!team.holds(cardId), "A card can take only one place in a team.");
            *place = player.card(cardId).id;
        }
    }
    return team;
}

/// The cards of these two teams, whose fates may differ from one to the other.
Json describeMembers(const World& world, const Player& player, const Team& before, const Team& after) {
    Json cards = Json::array();
    // Going through the player's cards, and not the slots, lists a card once even if it stands in
    // both teams.
    for (const Card& card : player.cards)
        if (before.holds(card.id) || after.holds(card.id)) cards.push_back(describe(world, player, card));
    return cards;
}

Json getPlayerFormationAndDeployment(Game& game, Player& player) {
    return describeTeams(game.world(), player);
}

Json openAllFormation(Game& game, Player& player) {
    // Checked before the payment, so that nobody pays for formations they already have.
    require(!hasAllFormations(game.world(), player), "You already have every formation.");
    player.spendMoney(kAllFormationsPrice);
    for (const FormationKind& formation : game.world().formations()) player.formations.insert(formation.id);
    return describeFormations(game.world(), player);
}

void save(Player& player, int teamId, int formationId, const Json& positions) {
    require(player.formations.contains(formationId), "You do not have that formation.");
    // Built apart from the stored team, which is replaced only after the hero check. A refusal on
    // the way leaves the old formation and slots as they were.
    Team team = toTeam(player, positions);
    require(team.holds(player.hero().id), "Your hero must be in the team.");
    team.formation = formationId;
    player.team(teamId) = team;
}

Json savePlayerTeam(Game& game, Player& player, int teamId, int formationId, const Json& positions) {
    // A copy, because save overwrites this team and the cards that drop out of it must still be
    // described.
    const Team before = player.team(teamId);
    save(player, teamId, formationId, positions);
    return describeMembers(game.world(), player, before, player.team(teamId));
}

/// Also makes it the main team.
Json savePlayerFormationPos(Game& game, Player& player, int teamId, int formationId, const Json& positions) {
    // The comparison is with the main team until now, which need not be the team being saved: the
    // cards that leave the main team are the ones in the old one.
    const Team before = player.team(player.mainTeam);
    save(player, teamId, formationId, positions);
    // Set after save, so that a refused team does not become the main one.
    player.mainTeam = teamId;
    return describeMembers(game.world(), player, before, player.team(teamId));
}

void updateBattleFormation(Game&, Player& player, int column) {
    // Acts on the main team only, and changes the stored slot through the reference.
    Slot& slot = slotAt(player.team(player.mainTeam), column);
    std::swap(slot.card, slot.substitute);
}

/// A card as it would be in a team that has not been saved.
Json previewCardInfo(Game& game, int cardId, const Json& positions) {
    // The card may belong to another player, so all are searched, and the positions are then read
    // as cards of its owner. Nothing is stored, and the rules of save about the hero and the
    // formation do not apply.
    for (const Player* owner : game.players())
        if (const Card* card = owner->findCard(cardId))
            return describe(game.world(), *owner, *card, toTeam(*owner, positions));
    refuse("That card is gone.");
}

}  // namespace

void registerTeamService(Registry& registry) {
    registry.command("playerFormationService", "getPlayerFormationAndDeployment", getPlayerFormationAndDeployment);
    registry.command("playerFormationService", "savePlayerTeam", savePlayerTeam);
    registry.command("playerFormationService", "savePlayerFormationPos", savePlayerFormationPos);
    registry.command("formationService", "openAllFormation", openAllFormation);
    registry.command("battleQueueService", "updateBattleFormation", updateBattleFormation);
    registry.command("playerCardService", "previewCardInfo", previewCardInfo);
}

}  // namespace sandbox
