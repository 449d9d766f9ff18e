/*
 * Computes a team's strength and turns a player's teams and formations into JSON for the client.
 * describeTeams embeds what describeFormations returns, so one call gives the whole deployment.
 * Neither the world nor the player is changed.
 */
#include "sandbox/domain/Teams.h"

#include "sandbox/domain/Cards.h"
#include "sandbox/domain/World.h"

namespace sandbox {

int powerOf(const World& world, const Player& player) {
    // Health runs about five times as high as the other stats.
    constexpr int kHealthPerPoint = 5;
    const Team& team = player.team(player.mainTeam);
    Stats total;
    for (const Slot& slot : team.slots)
        if (const Card* card = player.findCard(slot.card))
            total = total + statsOf(world, *card) + bonusOf(world, player, *card, team);
    // Health is divided once, after the sum, to lose less to rounding: two cards with 9 give 18 /
    // 5 = 3, not 1 + 1.
    return total.hp / kHealthPerPoint + total.atk + total.def + total.mag + total.agi;
}

bool hasAllFormations(const World& world, const Player& player) {
    // Comparing counts is enough only while the player's ids are known ones without repeats.
    return player.formations.size() == world.formations().size();
}

Json describeFormations(const World& world, const Player& player) {
    Json formations = Json::array();
    for (const int id : player.formations) {
        const FormationKind& formation = world.formation(id);
        Json cells;
        // The size is read before the push, so x counts from 0.
        for (const int row : formation.rows) cells.push_back({{"x", cells.size()}, {"y", row}});
        formations.push_back({{"fid", id}, {"name", formation.name}, {"pos", cells}});
    }
    return formations;
}

Json describeTeams(const World& world, const Player& player) {
    Json teams;
    for (const Team& team : player.teams) {
        Json items;
        for (const Slot& slot : team.slots)
            items.push_back({{"x", items.size()}, {"cid", slot.card}, {"sid", slot.substitute}});
        teams.push_back({{"teamId", teams.size() + 1}, {"formationId", team.formation}, {"deployment", items}});
    }
    return {{"tid", player.mainTeam}, {"team", teams}, {"formation", describeFormations(world, player)}};
}

}  // namespace sandbox
