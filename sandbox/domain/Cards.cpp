/*
 * Makes cards, and works out from a stored card and its kind in World what the rest of the game
 * needs: stats, health, limits, worth and the JSON for the client. Derived numbers are computed
 * anew on each call, so a changed level or star shows at once in statsOf, on which health and fate
 * bonuses build. Fates also depend on the owner's bag and on one team. The describe overloads for
 * a card end in the one that takes a team, which gathers these results.
 */
#include "sandbox/domain/Cards.h"

#include "sandbox/core/Game.h"
#include "sandbox/domain/World.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kMaterialWorth = 10;
constexpr int kLowestTradedQuality = 3;
// Indexed by the number of a Stat, so the order must stay that of the enum.
constexpr std::array kStatNames{"health", "attack", "defence", "wisdom", "speed"};

/// Numbered as the client's "status".
enum class FateState { Lacking = -1, WithinReach = 0, Active = 1 };

// Qualities count from 1 and the tables from 0, so quality 3 reads the third entry. A quality
// beyond the table makes at() throw.
int byQuality(const World& world, const std::vector<int>& values, int kind) {
    return values.at(world.card(kind).quality - 1);
}

// Partners are kinds, not single cards: one owned copy of each is enough, and one copy in the
// team, be it as a substitute. A partner without any copy settles the answer as Lacking at once.
// For Active the card itself must be in the team too, which is why `together` starts from it.
FateState stateOf(const Fate& fate, const Player& owner, const Card& card, const Team& team) {
    bool together = team.holds(card.id);
    for (const int partner : fate.with) {
        bool owned = false;
        bool inTeam = false;
        for (const Card& other : owner.cards) {
            owned |= other.kind == partner;
            inTeam |= other.kind == partner && team.holds(other.id);
        }
        if (!owned) return FateState::Lacking;
        together &= inTeam;
    }
    return together ? FateState::Active : FateState::WithinReach;
}

Json describeFates(const World& world, const Player& owner, const Card& card, const Team& team) {
    Json fates = Json::array();
    for (const Fate& fate : world.card(card.kind).fates) {
        std::string partners;
        for (const int partner : fate.with) partners += (partners.empty() ? "" : " and ") + world.card(partner).name;
        // size() is the number of fates listed so far, so kind 201 gets the ids 2010, 2011 and so
        // on. An eleventh fate would run into the ids of kind 202.
        fates.push_back({{"id", card.kind * 10 + fates.size()},
                         {"name", fate.name},
                         {"description", "With " + partners + ": " + kStatNames[static_cast<int>(fate.stat)] + " +" +
                                             std::to_string(fate.percent) + "%"},
                         {"status", stateOf(fate, owner, card, team)}});
    }
    return fates;
}

std::string strengthText(const Stats& strengthened) {
    std::string text;
    for (const Stat stat : kAllStats) text += (text.empty() ? "" : ";") + std::to_string(strengthened[stat]);
    return text;
}

}  // namespace

Card sampleCard(const World& world, int kind, int level) {
    const CardKind& definition = world.card(kind);
    Card card{.kind = kind, .star = definition.star};
    // maxLevelOf looks up the card's kind, so the kind has to be set before the level is clamped.
    card.level = std::clamp(level, 1, maxLevelOf(world, card));
    for (const std::string& key : definition.skills) card.skills.push_back({.key = key});
    return card;
}

Card makeCard(Game& game, int kind, int level) {
    Card card = sampleCard(game.world(), kind, level);
    card.id = game.nextId("card");
    for (CardSkill& skill : card.skills) skill = makeSkill(game, skill.key);
    return card;
}

CardSkill makeSkill(Game& game, const std::string& key) {
    return {.id = game.nextId("skill"), .key = key};
}

Card& addCard(Player& player, Card card) {
    player.collected.insert(card.kind);
    return player.cards.emplace_back(std::move(card));
}

bool isBagFull(const Player& player) {
    // Not a test for equality, because addCard can take the bag past its capacity.
    return std::ssize(player.cards) >= player.cardCapacity;
}

// Level growth comes first, star growth works on its result, and both steps drop fractions. With
// 10 percent per level and 20 per star, a base of 100 at level 3 and star 2 becomes 120, then 144.
// Gains from stones and fusion are added last, so neither level nor star multiplies them.
Stats statsOf(const World& world, const Card& card) {
    const Levels& levels = world.levels();
    const Stats grown = world.card(card.kind).stats.percent(100 + levels.percentPerLevel * (card.level - 1));
    return grown.percent(100 + levels.percentPerStar * (card.star - 1)) + card.strengthened + card.inherited;
}

Stats bonusOf(const World& world, const Player& owner, const Card& card, const Team& team) {
    Stats bonus = card.hero ? owner.destiny : Stats{};
    // Each percentage is taken from statsOf and not from the growing bonus, so fates on one stat
    // do not compound: 200 attack with +10% and +20% gains 20 + 40 = 60.
    for (const Fate& fate : world.card(card.kind).fates)
        if (stateOf(fate, owner, card, team) == FateState::Active)
            bonus[fate.stat] += statsOf(world, card).percent(fate.percent)[fate.stat];
    return bonus;
}

// A card that has not fallen shows at least 1, even if its wounds exceed its full health: 120
// wounds on 100 health give 1. Only the flag leads to 0.
int healthOf(const World& world, const Card& card) {
    return card.fallen ? 0 : std::max(1, statsOf(world, card).hp - card.wounds);
}

// Stores the gap to full health: 30 of 100 becomes 70 wounds, and once full health has grown to
// 120 the card stands at 90.
void setHealth(const World& world, Card& card, int health) {
    card.fallen = health <= 0;
    card.wounds = std::max(0, statsOf(world, card).hp - std::max(health, 0));
}

void heal(Card& card) {
    card.wounds = 0;
    card.fallen = false;
}

int maxLevelOf(const World& world, const Card& card) {
    const std::vector<int>& limits = world.levels().maxLevel;
    return world.card(card.kind).isHero() ? limits.back() : byQuality(world, limits, card.kind);
}

// The table is indexed by the present level, so entry 1 leads from level 1 to 2. The 0 at the
// limit is also what ends the loop in giveExperience.
int maxExpOf(const World& world, const Card& card) {
    return card.level < maxLevelOf(world, card) ? world.levels().experience.at(card.level) : 0;
}

int maxExpOf(const World& world, const CardSkill& skill) {
    const Levels::Skill& levels = world.levels().skill;
    return skill.level < levels.maxLevel ? levels.experience.at(skill.level) : 0;
}

int rateOf(const World& world, const CardSkill& skill) {
    return world.skill(skill.key).rate + world.levels().skill.ratePerLevel * (skill.level - 1);
}

int valueOf(const World& world, const Card& card) {
    return byQuality(world, world.levels().value, card.kind) * card.star;
}

int refineryExpOf(const World& world, const Card& card) {
    return byQuality(world, world.levels().refineryExp, card.kind) *
           (world.card(card.kind).material ? kMaterialWorth : 1);
}

int piecesNeeded(const World& world, int kind) {
    return byQuality(world, world.levels().pieces, kind);
}

bool isTradable(const World& world, const Card& card) {
    const CardKind& kind = world.card(card.kind);
    return !kind.isHero() && !kind.material && !card.lent && kind.quality >= kLowestTradedQuality;
}

Json giveExperience(const World& world, Player& player, Card& card, int amount) {
    const int levelBefore = card.level;
    const Stats before = statsOf(world, card);
    if (maxExpOf(world, card) == 0) amount = 0;

    card.exp += amount;
    // Pays for one level at a time, looking up the price again after each. If the first two levels
    // cost 100 and 250, 400 points lead from level 1 to level 3 with 50 left. The test for > 0 is
    // needed because at the last level the price is 0, which `exp` would always meet.
    for (int needed; (needed = maxExpOf(world, card)) > 0 && card.exp >= needed; ++card.level) card.exp -= needed;
    // Points left over at the last level are dropped, though "addExp" still reports the full
    // amount.
    if (maxExpOf(world, card) == 0) card.exp = 0;

    Json update = {{"op", 1}, {"index", 0}, {"cardId", card.id}, {"addExp", amount}};
    if (card.level == levelBefore) return update;
    if (card.hero) {
        player.stamina.value = kMaxStamina;
        player.energy.value = kMaxEnergy;
    }
    const Stats gain = statsOf(world, card) - before;
    update["card"] = describe(world, player, card);
    update["card"].update(
        {{"addHp", gain.hp}, {"addAtk", gain.atk}, {"addDef", gain.def}, {"addMag", gain.mag}, {"addAgi", gain.agi}});
    return update;
}

Json describe(const World& world, const Player& owner, const Card& card, const Team& team) {
    const CardKind& kind = world.card(card.kind);
    const Stats stats = statsOf(world, card);
    const Stats bonus = bonusOf(world, owner, card, team);
    Json json;
    // Flags go through int as well, so the client gets 0 or 1 and not true or false.
    const std::pair<const char*, int> numbers[] = {
        {"playerCardId", card.id},
        {"cardId", card.kind},
        {"icon", card.kind},
        {"cardTypeId", kind.seriesId},
        {"seriesId", kind.seriesId},
        {"qualityId", kind.quality},
        {"jobId", 0},
        {"Star", card.star},
        {"maxStar", kind.maxStar},
        {"level", card.level},
        {"maxLevel", maxLevelOf(world, card)},
        {"exp", card.exp},
        {"maxExp", maxExpOf(world, card)},
        {"hp", healthOf(world, card)},
        {"PropertyHp", stats.hp},
        {"atk", stats.atk},
        {"def", stats.def},
        {"mag", stats.mag},
        {"agi", stats.agi},
        {"fateHp", bonus.hp},
        {"fateAtk", bonus.atk},
        {"fateDef", bonus.def},
        {"fateMag", bonus.mag},
        {"fateAgi", bonus.agi},
        {"repair", valueOf(world, card)},
        {"refineryExp", refineryExpOf(world, card)},
        {"marked", kind.material},
        {"isHero", card.hero},
        {"isTrade", isTradable(world, card)},
        {"isPerfect", card.star == kind.maxStar},
        {"isWarehouse", 0},
    };
    for (const auto& [key, number] : numbers) json[key] = number;
    json["cardName"] = kind.name;
    json["typeName"] = kind.series;
    json["deathWords"] = kind.deathWords;
    json["strengthenNum"] = strengthText(card.strengthened);
    json["fate"] = describeFates(world, owner, card, team);
    json["skill"] = Json::array();
    for (const CardSkill& skill : card.skills) json["skill"].push_back(describe(world, skill));
    return json;
}

Json describe(const World& world, const Player& owner, const Card& card) {
    return describe(world, owner, card, owner.team(owner.mainTeam));
}

// A default player stands in as owner: its main team 1 exists, its empty bag leaves fates with
// partners Lacking, and its destiny is zero.
Json describe(const World& world, const Card& card) {
    return describe(world, Player{}, card);
}

Json describe(const World& world, const CardSkill& skill) {
    const SkillKind& kind = world.skill(skill.key);
    const int maxLevel = world.levels().skill.maxLevel;
    return {{"playerCardSkillId", skill.id},
            {"Name", kind.name},
            {"Description", kind.description},
            {"Level", skill.level},
            {"MaxLevel", maxLevel},
            {"Exp", skill.exp},
            {"MaxExp", maxExpOf(world, skill)},
            {"rate", rateOf(world, skill)},
            {"maxRate", rateOf(world, {.key = skill.key, .level = maxLevel})},
            {"baseProp", static_cast<int>(kind.stat) + 1}};
}

Json describeCards(const World& world, const Player& owner) {
    Json cards = Json::array();
    for (const Card& card : owner.cards) cards.push_back(describe(world, owner, card));
    return cards;
}

}  // namespace sandbox
