/*
 * Turns the rivals that fell in a won battle into a single attempt at capture. The settlement
 * stores which catch id stands for which card kind and puts the same ids into the replay. The
 * attempt takes that stored offer away, rolls once for each id named, and grants the caught cards
 * together with the gold for those that escaped.
 */
#include "sandbox/battle/Capture.h"

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"

namespace sandbox {
namespace {

/// Read from world/capture.yaml.
struct CaptureRules {
    /// Percent, by prop id.
    std::map<int, int> chances;
    int goldPerEscape = 0;
};
SANDBOX_RECORD(CaptureRules, chances, goldPerEscape)

/// The card kinds that a player's last battle offered, by catch id.
struct CaptureOffer {
    std::map<int, int> kinds;
};
SANDBOX_RECORD(CaptureOffer, kinds)

}  // namespace

void offerCapture(Game& game, Player& player, BattleResult& result, int percent) {
    // Replaced before the win is checked, so a lost battle also withdraws what an earlier one
    // offered.
    CaptureOffer& offer = game.state<CaptureOffer>(player) = {};
    if (!result.won) return;
    for (const Fighter& rival : result.rivals) {
        if (rival.health > 0 || game.world().card(rival.kind).isHero()) continue;
        if (player.collected.contains(rival.kind) && !game.chance(percent)) continue;
        const int catchId = game.nextId("catch");
        offer.kinds[catchId] = rival.kind;
        result.replay["catch"].push_back(
            {{"catchId", catchId}, {"card", describe(game.world(), sampleCard(game.world(), rival.kind))}});
    }
}

Json attemptCapture(Game& game, Player& player, std::string catchIds, int propId) {
    const CaptureRules& rules = game.world().read<CaptureRules>("capture");
    require(rules.chances.contains(propId), "That cannot capture anything.");
    player.spendProp(propId);

    // The exchange leaves an empty offer in the record, so a second attempt finds none of these
    // ids.
    CaptureOffer offer = std::exchange(game.state<CaptureOffer>(player), {});
    Reward reward;
    std::vector<int> caught;
    for (const int catchId : numbersIn(catchIds)) {
        // Extracting removes the id, so one that is named twice is refused the second time.
        const auto offered = offer.kinds.extract(catchId);
        require(!offered.empty(), "They have already fled.");
        if (game.chance(rules.chances.at(propId))) {
            caught.push_back(catchId);
            reward.cards.push_back(offered.mapped());
        } else {
            reward.gold += rules.goldPerEscape;
        }
    }
    Json reply = grant(game, player, reward);
    reply["catchId"] = caught;
    return reply;
}

}  // namespace sandbox
