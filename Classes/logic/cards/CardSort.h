#pragma once

// The orders in which card lists can be shown. Each comparator tells whether `a` comes before `b`.

#include <string>
#include <vector>

#include "Classes/model/stCard.h"

using CardList = std::vector<engine::Ref<stCard>>;

/// The cards' ids as requests list them: "12;40".
std::string g_JoinCardIds(const CardList& cards);
/// The card's place in the player's bag, or -1.
int GetCardPos(const stCard* card);

/// The order of the player's bag.
bool AllCardSortNormal(const stCard* a, const stCard* b);
bool AllCardSortLevelDown(const stCard* a, const stCard* b);
bool AllCardSortLevelUp(const stCard* a, const stCard* b);
bool AllCardSkillLevelDown(const stCard* a, const stCard* b);
bool AllCardSkillLevelUp(const stCard* a, const stCard* b);
bool AllCardQualityDown(const stCard* a, const stCard* b);
bool AllCardQualityUp(const stCard* a, const stCard* b);

/// 0 for a card without skills.
int GetSkillMinLevel(const stCard* card);

/// Choices 1 to 6 are the comparators after the first; any other leaves the list as it is.
void g_SortCards(CardList& cards, int choice);
/// Appends the labels of the six choices.
void GetCardSortVector(std::vector<std::string>& labels);

/// A screen's sort choice, which is kept between sessions under a user-default key.
class CardSortChoice {
public:
    /// `fallback` holds while nothing is stored, or something that is not one of the six choices.
    explicit CardSortChoice(std::string key, int fallback = 0);
    /// A choice that is still to be made, so that any of the six counts as new, whatever is stored.
    static CardSortChoice unmade(std::string key) { return CardSortChoice(std::move(key), kUnmade, kUnmade); }
    /// What is kept under the key now.
    CardSortChoice stored() const { return CardSortChoice(m_key); }

    int value() const { return m_value; }
    /// Whether this is one of the six, rather than the screen's own order.
    bool isChosen() const;
    std::string label() const;
    /// Takes the index that the sort pop-up reports. False when that changes nothing.
    bool choose(int index);

private:
    static constexpr int kUnmade = -1;
    CardSortChoice(std::string key, int, int value) : m_key(std::move(key)), m_value(value) {}

    std::string m_key;
    int m_value;
};
