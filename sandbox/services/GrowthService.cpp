// Refining, fusion, strengthening and skill learning. Their prices are those that the client shows.

#include "sandbox/Service.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t kMostAssists = 8;
constexpr int kRefiningBasePrice = 1376;

constexpr int kFusionPricePerQuality = 1000;
constexpr int kInheritedPercent = 5;
constexpr int kInheritedPercentAtMaxLevel = 10;

constexpr int kFirstStone = 10;
constexpr int kStrengthPerStone = 50;
constexpr int kMostStonesPerStat = 10;

constexpr int kLessonPrice = 100'000;
constexpr int kLessonLevel = 99;
constexpr std::size_t kMostHeroSkills = 3;

Card takeAssist(Player& player, const Card& main, int assistId) {
    require(assistId != main.id, "A card cannot absorb itself.");
    return player.takeCard(assistId);
}

/// The client reckons this in single precision, and the price follows from it.
int experienceFrom(const World& world, const Card& assist) {
    const int worth = refineryExpOf(world, assist);
    if (world.card(assist.kind).material) return worth;
    const auto share = [](int level, int most) { return static_cast<float>(3 * level) / static_cast<float>(most); };
    float bonus = share(assist.level, maxLevelOf(world, assist));
    if (!assist.skills.empty()) bonus += share(assist.skills.front().level, world.levels().skill.maxLevel);
    return worth + static_cast<int>(static_cast<float>(worth) * bonus);
}

/// Returns what each level that the skill has left took.
std::vector<int> train(const World& world, CardSkill& skill, int experience) {
    std::vector<int> steps;
    skill.exp += experience;
    for (int needed; (needed = maxExpOf(world, skill)) > 0 && skill.exp >= needed; ++skill.level) {
        skill.exp -= needed;
        steps.push_back(needed);
    }
    if (maxExpOf(world, skill) == 0) skill.exp = 0;
    return steps;
}

Json refine(Game& game, Player& player, int mainId, std::string assistIds) {
    const World& world = game.world();
    Card& main = player.card(mainId);
    const std::vector<int> assists = numbersIn(assistIds);
    require(!assists.empty() && assists.size() <= kMostAssists, "Choose one to eight cards to absorb.");

    int experience = 0;
    for (const int id : assists) {
        const int gained = experienceFrom(world, takeAssist(player, main, id));
        player.spendGold(gained * 6 / 10 + kRefiningBasePrice);
        experience += gained;
    }

    Json reply;
    for (CardSkill& skill : main.skills) {
        if (maxExpOf(world, skill) == 0) continue;
        reply["addSkill"].push_back({skill.exp, experience});
        reply["skillMaxExp"].push_back(train(world, skill, experience));
        reply["skill"].push_back(describe(world, skill));
    }
    require(!reply.empty(), "That card has no skill left to train.");
    return reply;
}

Json fuse(Game& game, Player& player, int mainId, int assistId) {
    const World& world = game.world();
    Card& main = player.card(mainId);
    const Card assist = takeAssist(player, main, assistId);
    require(world.card(assist.kind).seriesId == world.card(main.kind).seriesId, "Both cards must be of one series.");
    require(assist.star <= main.star, "The absorbed card must not have more stars.");
    require(main.star < world.card(main.kind).maxStar, "That card has all its stars.");
    player.spendGold((world.card(assist.kind).quality + 1) * kFusionPricePerQuality);

    const Stats before = statsOf(world, main);
    ++main.star;
    const Stats fromStar = statsOf(world, main) - before;
    const bool isMax = assist.level == maxLevelOf(world, assist);
    const Stats inherited = statsOf(world, assist).percent(isMax ? kInheritedPercentAtMaxLevel : kInheritedPercent);
    main.inherited = main.inherited + inherited;

    Json gains;
    for (const Stats& part : {fromStar, inherited})
        for (const Stat stat : kAllStats) gains.push_back(part[stat]);
    return {{"card", describe(world, player, main)}, {"isMax", isMax ? 1 : 0}, {"add", gains}};
}

Json strengthen(Game& game, Player& player, int cardId, std::string stones) {
    Card& card = player.card(cardId);
    const std::vector<int> numbers = numbersIn(stones);
    require(!numbers.empty() && numbers.size() % 2 == 0, "Choose the stones to use.");
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const int stone = numbers[i];
        const int count = numbers[i + 1];
        require(stone >= kFirstStone && stone < kFirstStone + std::ssize(kAllStats), "That is no stone.");
        int& strength = card.strengthened[kAllStats[stone - kFirstStone]];
        require(count > 0 && count <= kMostStonesPerStat - strength / kStrengthPerStone,
                "A stat takes at most ten stones.");
        player.spendProp(stone, count);
        strength += count * kStrengthPerStone;
    }
    return describe(game.world(), player, card);
}

Json learnSkill(Game& game, Player& player, int heroId, int teacherId, int replacedSkillId, int /*unused*/) {
    Card& hero = player.card(heroId);
    require(hero.hero && hero.level >= kLessonLevel, "Only a hero of level 99 can learn a skill.");
    const Card teacher = takeAssist(player, hero, teacherId);
    require(teacher.level >= kLessonLevel && teacher.skills.size() == 1 &&
                maxExpOf(game.world(), teacher.skills.front()) == 0,
            "That card has not mastered its skill.");
    const std::string& key = teacher.skills.front().key;
    require(std::ranges::count(hero.skills, key, &CardSkill::key) == 0, "Your hero knows that skill already.");
    player.spendGold(kLessonPrice);

    if (const auto replaced = std::ranges::find(hero.skills, replacedSkillId, &CardSkill::id);
        replaced != hero.skills.end()) {
        *replaced = makeSkill(game, key);
    } else {
        require(replacedSkillId == 0 && hero.skills.size() < kMostHeroSkills, "Choose the skill to give up.");
        hero.skills.push_back(makeSkill(game, key));
    }
    return {{"skill", describe(game.world(), hero)["skill"]}};
}

}  // namespace

void registerGrowthService(Registry& registry) {
    registry.command("playerCardService", "RefineryPlayerCard", refine);
    registry.command("playerCardService", "fitPlayerCard", fuse);
    registry.command("playerCardService", "StrengtheningPlayerCard", strengthen);
    registry.command("playerCardService", "AddKillForPlayerCard", learnSkill);
}

}  // namespace sandbox
