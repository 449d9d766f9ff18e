// The newcomer's progress through the tutorials.

#include "sandbox/services/GuideService.h"

#include "sandbox/Service.h"
#include "sandbox/services/MapService.h"

namespace sandbox {
namespace {

constexpr int kGuideTypes = 33;
/// A tutorial is over for the client when its table has no row for the saved step.
constexpr int kBeyondEveryStep = 99;

struct GuideProgress {
    std::array<int, kGuideTypes> steps{};
    bool graduated = false;
};
SANDBOX_RECORD(GuideProgress, steps, graduated)

int& savedStep(Game& game, const Player& player, int type) {
    require(type >= 0 && type < kGuideTypes, "There is no such tutorial.");
    return game.state<GuideProgress>(player).steps[type];
}

std::vector<int> takeBackLentCards(Player& player) {
    std::vector<int> ids;
    for (const Card& card : player.cards)
        if (card.lent) ids.push_back(card.id);
    for (const int id : ids) {
        for (Team& team : player.teams) {
            for (Slot& slot : team.slots) {
                if (slot.substitute == id) slot.substitute = 0;
                if (slot.card == id) slot.card = std::exchange(slot.substitute, 0);
            }
        }
    }
    player.cards.remove_if([](const Card& card) { return card.lent; });
    return ids;
}

int updateGuide(Game& game, Player& player, int type, int step) {
    int& saved = savedStep(game, player, type);
    saved = std::max(saved, step);
    return 0;
}

/// The first map is done: the lent card leaves, and cards of the player's own arrive.
Json deleteGuide(Game& game, Player& player) {
    const World& world = game.world();
    const std::vector<int> removed = takeBackLentCards(player);
    Json cards = Json::array();
    if (!std::exchange(game.state<GuideProgress>(player).graduated, true))
        for (const int kind : world.data("players").at("graduation"))
            cards.push_back(describe(world, player, addCard(player, makeCard(game, kind))));
    return {{"removePlayerCard", removed}, {"card", cards}, {"formation", describeTeams(world, player)}};
}

}  // namespace

std::string guideProgress(Game& game, const Player& player) {
    return print(game.state<GuideProgress>(player).steps);
}

void setGuideStep(Game& game, const Player& player, int type, int step) {
    savedStep(game, player, type) = step;
}

void skipGuide(Game& game, Player& player) {
    auto& progress = game.state<GuideProgress>(player);
    progress.steps.fill(kBeyondEveryStep);
    progress.graduated = true;
    skipTutorialScenes(game, player);
    takeBackLentCards(player);
}

void registerGuideService(Registry& registry) {
    registry.command("playerService", "updateGuide", updateGuide);
    registry.command("playerService", "deleteGuide", deleteGuide);
    registry.seed("guide", [](Game& game) {
        skipGuide(game, veteran(game));
        skipGuide(game, rival(game));
    });
}

}  // namespace sandbox
