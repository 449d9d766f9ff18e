#pragma once

// What the growth screens work out for themselves: which cards they offer, what they charge, and what a reply says.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Classes/logic/cards/CardSort.h"

/// One number for each stat: HP, attack, defence, wisdom and speed.
inline constexpr int kStatCount = 5;
using StatValues = std::array<int, kStatCount>;

// Refining

/// The skill experience that a card gives as an assist.
int refiningExperience(const stCard& assist);
int refiningCost(const stCard& assist);
bool hasUnfinishedSkill(const stCard& card);

/// How far a refining has brought one skill.
struct SkillGain {
    std::string name;
    int startLevel = 0;
    int startExp = 0;
    int level = 0;
    int exp = 0;
    int maxLevel = 0;
    /// The experience that fills each level, from `startLevel` on.
    std::vector<int> maxima;
};

/// Gives the card the skills of a refining's reply. Nothing when the reply does not tell the way there.
std::optional<std::vector<SkillGain>> applyRefining(stCard& card, Json msg);

// Fusion

int fusionCost(const stCard& assist);
/// How many of the cards share the card's series.
int GetSameSeriesIdNum(const stCard* card, const CardList& cards);
/// Drops the cards that are alone in their series.
void dropLoneCards(CardList& cards);
/// The series that have a card at its highest level among the cards that `UpdateMaxLevelCards` last looked at.
extern std::vector<uint32_t> g_aMaxLevelSeriesid;
void UpdateMaxLevelCards(CardList cards);
/// The fusion order: series of `g_aMaxLevelSeriesid` first, then by series, and within one the best card first.
bool bComposeSort(const stCard* a, const stCard* b);
/// Sorts into the fusion order, with the series of these cards.
void sortForFusion(CardList& cards);

/// What a fusion has added to the main card.
struct FusionResult {
    /// The assist was at its highest level, and has passed on more.
    bool isMax = false;
    StatValues fromQuality{};
    StatValues inherited{};

    /// Nothing when the reply holds too few gains.
    static std::optional<FusionResult> read(Json msg);
    StatValues total() const;
};

// Strengthening

/// The props that strengthen a stat have the ids from here on, in the order of the stats.
inline constexpr int kFirstStoneId = 10;
inline constexpr int kStrengthPerStone = 50;
inline constexpr int kMostStonesPerStat = 10;

/// What stones have added to each stat.
std::vector<int> GetCardStreng(const stCard& card);
bool canBeStrengthened(const stCard& card);
/// Such as "10_2;13_1" for two HP stones and one wisdom stone.
std::string stoneText(const StatValues& counts);

// Skill learning

inline constexpr int kLessonCost = 100'000;
inline constexpr int kLessonLevel = 99;
inline constexpr int kMostHeroSkills = 3;

/// Whether the hero could learn this card's skill.
bool canTeach(const stCard& card);
