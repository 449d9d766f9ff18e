// The catalogue of cards, and parting with cards for gold.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// Decides both which page an entry falls on and how many pages are reported, so the two stay in
// step.
constexpr int kKindsPerPage = 12;
// The refusal in dismissCards spells this number out in words; change both together.
constexpr size_t kMostDismissed = 20;

/// The starting heroes cannot be collected.
bool isCatalogued(const CardKind& kind) {
    return !kind.isHero();
}

// Joins the collected kinds with ";" and leaves out the heroes, as the catalogue does. A player
// without any gets an empty string.
Json getPlayerPicture(Game& game, Player& player) {
    std::string kinds;
    for (const int kind : player.collected)
        if (isCatalogued(game.world().card(kind))) kinds += (kinds.empty() ? "" : ";") + std::to_string(kind);
    return kinds;
}

// The kind's id serves as picture, card and icon alike, and skill keys are turned into the names
// that are shown.
Json catalogueEntry(const World& world, const CardKind& kind) {
    Json skills = Json::array();
    for (const std::string& key : kind.skills) skills.push_back(world.skill(key).name);
    return {{"picture", kind.id}, {"cardId", kind.id},       {"icon", kind.id},   {"qualityId", kind.quality},
            {"star", kind.star},  {"maxStar", kind.maxStar}, {"name", kind.name}, {"skill", skills}};
}

/// Quality 0 is every quality. The request counts pages from 0, the reply from 1.
Json getPictureByQualityIdPage(Game& game, int quality, int page) {
    const World& world = game.world();
    Json list = Json::array();
    int matches = 0;
    // The loop goes on after the wanted page is full, because the page count below needs the
    // number of all matches.
    for (const CardKind& kind : world.cards()) {
        if (!isCatalogued(kind) || (quality != 0 && kind.quality != quality)) continue;
        // The old value of matches is the entry's index from 0, so indexes 0 to 11 fall on page 0
        // and index 12 opens page 1.
        if (matches++ / kKindsPerPage == page) list.push_back(catalogueEntry(world, kind));
    }
    // Page 0 may be empty, so a quality without cards still gets an answer. A negative page
    // matches nothing and is refused.
    require(page == 0 || !list.empty(), "The catalogue has no such page.");
    // Rounds up, with at least one page: 25 matches give 36 / 12 = 3, and none give 1. Unlike this
    // count, maxCard ignores the chosen quality.
    return {{"count", std::max(1, (matches + kKindsPerPage - 1) / kKindsPerPage)},
            {"page", page + 1},
            {"maxCard", std::ranges::count_if(world.cards(), isCatalogued)},
            {"list", list}};
}

Json dismissCards(Game& game, Player& player, std::string cardIds) {
    const std::vector<int> ids = numbersIn(cardIds);
    require(!ids.empty() && ids.size() <= kMostDismissed, "Choose one to twenty cards.");
    int gold = 0;
    // takeCard removes the card and hands it over to be valued. The gold is summed first and
    // granted once for the whole list.
    for (const int id : ids) gold += valueOf(game.world(), player.takeCard(id));
    grant(game, player, {.gold = gold});
    return {{"gold", gold}};
}

}  // namespace

void registerCollectionService(Registry& registry) {
    registry.command("pictureService", "getPlayerPicture", getPlayerPicture);
    registry.command("pictureService", "getPictureByQualityIdPage", getPictureByQualityIdPage);
    registry.command("playerCardService", "TerminationPlayerCard", dismissCards);
}

}  // namespace sandbox
