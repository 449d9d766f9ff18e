/*
 * Builds the fighters of one side, either from monsters or from the cards in a player's team. Both
 * ways go through toFighter, which works out the stats and starts health at their full hp. What
 * only one of them knows, elite or bonus, is filled in afterwards.
 */
#include "sandbox/battle/Fighter.h"

#include "sandbox/domain/Cards.h"
#include "sandbox/domain/Records.h"
#include "sandbox/domain/World.h"

namespace sandbox {

SANDBOX_RECORD(Fighter, kind, level, cardId, column, row, stats, bonus, health, elite, skills)
SANDBOX_RECORD(Monster, kind, level, elite)

namespace {

Fighter toFighter(const World& world, const Card& card, int column, int row) {
    const Stats stats = statsOf(world, card);
    return {.kind = card.kind,
            .level = card.level,
            .cardId = card.id,
            .column = column,
            .row = row,
            .stats = stats,
            .health = stats.hp,
            .skills = card.skills};
}

}  // namespace

std::vector<Fighter> lineUp(const World& world, const std::vector<Monster>& monsters) {
    // Indexed by the number of fighters already placed: the first monster gets column 2, the
    // second 1, the third 3. A sixth would make at() throw.
    constexpr std::array<int, kTeamColumns> kColumns{2, 1, 3, 0, 4};
    constexpr int kMiddleRow = 1;
    std::vector<Fighter> fighters;
    for (const Monster& monster : monsters) {
        Card card = sampleCard(world, monster.kind);
        card.level = monster.level;  // which may be beyond what a player can train it to
        fighters.push_back(toFighter(world, card, kColumns.at(fighters.size()), kMiddleRow));
        fighters.back().elite = monster.elite;
    }
    return fighters;
}

std::vector<Fighter> lineUp(const World& world, const Player& player, int teamId, int Slot::*place) {
    const Team& team = player.team(teamId);
    const std::vector<int>& rows = world.formation(team.formation).rows;
    std::vector<Fighter> fighters;
    for (int column = 0; column < kTeamColumns; ++column) {
        // An empty place leaves a gap instead of moving later cards up, so each card keeps the row
        // that the formation gives its column.
        const Card* card = player.findCard(team.slots[column].*place);
        if (!card) continue;
        fighters.push_back(toFighter(world, *card, column, rows.at(column)));
        fighters.back().bonus = bonusOf(world, player, *card, team);
    }
    return fighters;
}

}  // namespace sandbox
