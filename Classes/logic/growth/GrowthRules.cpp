/*
 * Works out the numbers behind refining, fusion, strengthening and teaching, and turns two kinds
 * of server reply into results that can be shown. Most functions depend on their arguments alone.
 * The exception is the fusion order: `UpdateMaxLevelCards` fills `g_aMaxLevelSeriesid` and
 * `bComposeSort` reads it, so a list has to be registered before it is sorted, as `sortForFusion`
 * does.
 */
#include "Classes/logic/growth/GrowthRules.h"

#include <algorithm>
#include <tuple>

#include "Classes/model/Amount.h"
#include "common/text/StringFormat.h"
#include "common/text/StringUtils.h"

namespace {

constexpr int kRefiningBaseCost = 1376;
constexpr int kFusionCostPerQuality = 1000;
constexpr int kTeachingSkillLevel = 20;

/// A card, and likewise its first skill, adds up to three times the card's own worth.
float trainingBonus(int level, int maxLevel) {
    // A skill with a MaxLevel of 0 adds nothing, rather than divide by zero.
    return maxLevel == 0 ? 0 : static_cast<float>(level) * 3 / static_cast<float>(maxLevel);
}

}  // namespace

// With a `refineryExp` of 100, card level 5 of 10 and first skill level 1 of 4, the bonus is 1.5 +
// 0.75 = 2.25, which makes 100 + 225 = 325.
int refiningExperience(const stCard& assist) {
    float bonus = 0;
    // A card with a `maxLevel` of 0 or a `marked` of 1 gives its bare `refineryExp`; its skill
    // adds nothing either.
    if (assist.maxLevel != 0 && assist.marked != 1) {
        bonus = trainingBonus(assist.level, assist.maxLevel);
        if (!assist.skills.empty()) bonus += trainingBonus(assist.skills[0].level, assist.skills[0].maxLevel);
    }
    int experience = assist.refineryExp;
    addAmount(experience, static_cast<int64_t>(static_cast<float>(assist.refineryExp) * bonus));
    return experience;
}

int refiningCost(const stCard& assist) {
    // Multiplies in 64 bits, as three times a large experience may not fit an int. The division
    // drops the fraction: 325 gives 195, and with the base cost 1571.
    return static_cast<int>(int64_t{refiningExperience(assist)} * 3 / 5) + kRefiningBaseCost;
}

bool hasUnfinishedSkill(const stCard& card) {
    return std::ranges::any_of(card.skills, [](const stCardSkill& skill) { return skill.level < skill.maxLevel; });
}

// The card is updated before the reply's maxima are checked, so it keeps its new skills even when
// nothing is returned.
std::optional<std::vector<SkillGain>> applyRefining(stCard& card, Json msg) {
    // The update overwrites the levels, so the old ones are copied first. Old and new skills are
    // then paired by index.
    const std::vector<stCardSkill> before = card.skills;
    card.UpdateSkillData(msg["skill"]);

    std::vector<SkillGain> gains;
    int entry = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const stCardSkill& skill = card.skills[i];
        // `startExp` begins as the present experience, which stands for a skill that was already
        // full and so has not moved.
        SkillGain gain{skill.name, before[i].level, skill.exp, skill.level, skill.exp, skill.maxLevel, {}};
        // The reply has entries only for skills that were not full, so `entry` counts apart from
        // `i`. If the first of three skills was full, the second one reads entry 0.
        if (before[i].level != skill.maxLevel) {
            const Json maxima = msg["skillMaxExp"][entry];
            if (!maxima.exists()) return {};
            gain.startExp = msg["addSkill"][entry++][0].integer();
            for (const Json maximum : maxima) gain.maxima.push_back(maximum.integer());
        }
        // The list ends with the maximum of the level the skill has now; a skill that was already
        // full gets this one alone.
        gain.maxima.push_back(skill.maxExp);
        gains.push_back(std::move(gain));
    }
    return gains;
}

int fusionCost(const stCard& assist) {
    return (assist.qualityId + 1) * kFusionCostPerQuality;
}

// A card that is in the list counts itself, so 1 means that it has no companion.
int GetSameSeriesIdNum(const stCard* card, const CardList& cards) {
    return static_cast<int>(std::ranges::count(cards, card->seriesId, &stCard::seriesId));
}

void dropLoneCards(CardList& cards) {
    // Counts in a copy, because `erase_if` shifts the list while its predicate still runs.
    const CardList all = cards;
    std::erase_if(cards, [&](const stCard* card) { return GetSameSeriesIdNum(card, all) <= 1; });
}

std::vector<uint32_t> g_aMaxLevelSeriesid;

namespace {

bool isMaxLevelSeries(uint32_t seriesId) {
    return std::ranges::find(g_aMaxLevelSeriesid, seriesId) != g_aMaxLevelSeriesid.end();
}

}  // namespace

void UpdateMaxLevelCards(CardList cards) {
    g_aMaxLevelSeriesid.clear();
    for (const stCard* card : cards) {
        // Each series is entered once, however many of its cards are at the highest level.
        if (card->level == card->maxLevel && !isMaxLevelSeries(card->seriesId))
            g_aMaxLevelSeriesid.push_back(card->seriesId);
    }
}

bool bComposeSort(const stCard* a, const stCard* b) {
    const auto key = [](const stCard* card) {
        // False sorts before true, so the negated test puts the listed series first. The minus
        // signs put higher quality, star and level first.
        return std::tuple(!isMaxLevelSeries(card->seriesId), card->seriesId, -card->qualityId, -card->star,
                          -card->level);
    };
    return key(a) < key(b);
}

void sortForFusion(CardList& cards) {
    UpdateMaxLevelCards(cards);
    std::ranges::stable_sort(cards, [](const stCard* a, const stCard* b) { return bComposeSort(a, b); });
}

std::optional<FusionResult> FusionResult::read(Json msg) {
    std::vector<int> values;
    for (const Json value : msg["add"]) values.push_back(value.integer(values.empty() ? 0 : values.back()));
    // The list is flat: five gains from quality, then five inherited. Fewer than ten would let the
    // copies below read past the end; further values are ignored.
    if (values.size() < 2 * kStatCount) return {};

    FusionResult result{.isMax = msg["isMax"].integer() == 1};
    std::copy_n(values.begin(), kStatCount, result.fromQuality.begin());
    std::copy_n(values.begin() + kStatCount, kStatCount, result.inherited.begin());
    return result;
}

StatValues FusionResult::total() const {
    StatValues sums = fromQuality;
    for (int stat = 0; stat < kStatCount; ++stat) addAmount(sums[stat], inherited[stat]);
    return sums;
}

std::vector<int> GetCardStreng(const stCard& card) {
    std::vector<std::string> pieces;
    nsCommon::StringToKen(card.strengthenNum, ";", pieces);
    std::vector<int> values;
    for (const std::string& piece : pieces) values.push_back(nsCommon::StringToInt(piece));
    return values;
}

// The limit is 10 * 50 = 500 for a stat: 499 still takes a stone, 500 does not. A card without any
// values gives false.
bool canBeStrengthened(const stCard& card) {
    return std::ranges::any_of(GetCardStreng(card),
                               [](int strength) { return strength < kMostStonesPerStat * kStrengthPerStone; });
}

std::string stoneText(const StatValues& counts) {
    std::string text;
    for (int stat = 0; stat < kStatCount; ++stat) {
        // Stats without stones are left out, and the separator depends on the text so far. Counts
        // of 0, 3, 0, 0, 1 give "11_3;14_1".
        if (counts[stat] == 0) continue;
        text += (text.empty() ? "" : ";") + nsCommon::StringFormat("%d_%d", kFirstStoneId + stat, counts[stat]);
    }
    return text;
}

// The size is tested before `skills[0]` is read, so a card without skills is refused rather than
// read out of bounds.
bool canTeach(const stCard& card) {
    return !card.isHero && card.skills.size() == 1 && card.level >= kLessonLevel &&
           card.skills[0].level >= kTeachingSkillLevel;
}
