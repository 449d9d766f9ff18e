/*
 * Orders card lists by bag position, level, lowest skill level or quality, and keeps a screen's
 * choice among these orders. A choice is an index into one comparator table, and the same number
 * picks the label text and is what gets stored in the user defaults. Number 0 is outside the range
 * that can be chosen: g_SortCards leaves the list alone for it, and CardSortChoice uses its label
 * while nothing is chosen.
 */
#include "Classes/logic/cards/CardSort.h"

#include <algorithm>
#include <tuple>

#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "engine/io/UserDefaults.h"

namespace {

// The position here is the stored choice and the number in the label's text key, so reordering the
// rows would change what already stored choices mean.
constexpr bool (*kComparators[])(const stCard*, const stCard*) = {
    AllCardSortNormal,   AllCardSortLevelDown, AllCardSortLevelUp, AllCardSkillLevelDown,
    AllCardSkillLevelUp, AllCardQualityDown,   AllCardQualityUp,
};

bool isChoice(int choice) {
    return choice > 0 && choice < std::ssize(kComparators);
}

std::string labelOf(int choice) {
    return g_Text(nsCommon::StringFormat("cardsort%d", choice));
}

// What settles a tie, the higher first whichever way the main key runs.

bool winsLevelTie(const stCard* a, const stCard* b) {
    // Swapping the sides of the comparison would put the lower first. Two cards equal in both
    // fields give false in either direction, as std::sort requires.
    return std::tie(a->qualityId, a->seriesId) > std::tie(b->qualityId, b->seriesId);
}

bool winsQualityTie(const stCard* a, const stCard* b) {
    return std::tie(a->level, a->seriesId, a->star) > std::tie(b->level, b->seriesId, b->star);
}

}  // namespace

std::string g_JoinCardIds(const CardList& cards) {
    std::string ids;
    for (const stCard* card : cards) ids += (ids.empty() ? "" : ";") + std::to_string(card->playerCardId);
    return ids;
}

int GetCardPos(const stCard* card) {
    const CardList& bag = g_GetCardBag()->GetAllCard();
    // Looks for the same object, not for an equal id, so a copy of a bag card gives -1. The search
    // is linear and AllCardSortNormal runs it twice per comparison.
    const auto found = std::ranges::find(bag, card, &engine::Ref<stCard>::get);
    return found == bag.end() ? -1 : static_cast<int>(found - bag.begin());
}

bool AllCardSortNormal(const stCard* a, const stCard* b) {
    return GetCardPos(a) < GetCardPos(b);
}

bool AllCardSortLevelDown(const stCard* a, const stCard* b) {
    return a->level != b->level ? a->level > b->level : winsLevelTie(a, b);
}

bool AllCardSortLevelUp(const stCard* a, const stCard* b) {
    return a->level != b->level ? a->level < b->level : winsLevelTie(a, b);
}

bool AllCardSkillLevelDown(const stCard* a, const stCard* b) {
    const int lead = GetSkillMinLevel(a) - GetSkillMinLevel(b);
    return lead != 0 ? lead > 0 : AllCardQualityDown(a, b);
}

bool AllCardSkillLevelUp(const stCard* a, const stCard* b) {
    return GetSkillMinLevel(a) < GetSkillMinLevel(b);
}

bool AllCardQualityDown(const stCard* a, const stCard* b) {
    return a->qualityId != b->qualityId ? a->qualityId > b->qualityId : winsQualityTie(a, b);
}

bool AllCardQualityUp(const stCard* a, const stCard* b) {
    return a->qualityId != b->qualityId ? a->qualityId < b->qualityId : winsQualityTie(a, b);
}

int GetSkillMinLevel(const stCard* card) {
    // A card with skills at levels 5, 2 and 7 counts as 2.
    return card->skills.empty() ? 0 : std::ranges::min_element(card->skills, {}, &stCardSkill::level)->level;
}

void g_SortCards(CardList& cards, int choice) {
    if (isChoice(choice)) std::sort(cards.begin(), cards.end(), kComparators[choice]);
}

void GetCardSortVector(std::vector<std::string>& labels) {
    for (int choice = 1; isChoice(choice); ++choice) labels.push_back(labelOf(choice));
}

CardSortChoice::CardSortChoice(std::string key, int fallback)
    : m_key(std::move(key)), m_value(engine::UserDefaults::instance().integer(m_key)) {
    if (!isChosen()) m_value = fallback;
}

bool CardSortChoice::isChosen() const {
    return isChoice(m_value);
}

std::string CardSortChoice::label() const {
    return labelOf(isChosen() ? m_value : 0);
}

bool CardSortChoice::choose(int index) {
    // The pop-up counts from 0 and its labels start at choice 1, so index 0 means choice 1 (level,
    // highest first).
    const int choice = index + 1;
    if (!isChoice(choice) || choice == m_value) return false;
    m_value = choice;
    engine::UserDefaults::instance().setInteger(m_key, choice);
    return true;
}
