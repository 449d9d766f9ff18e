#pragma once

#include <vector>

#include "Classes/model/stCard.h"

/// The cards that a player owns, in the order they were gained. Searches give the first match.
class cCardBag {
public:
    using Cards = std::vector<engine::Ref<stCard>>;

    void CleanData();

    stCard* GetCardByID(int playerCardId) const;
    stCard* GetCardByPos(int index) const;
    stCard* GetFirstHeroCard() const;
    stCard* GetMainCard() const { return GetFirstHeroCard(); }
    uint16_t GetCardTypeNum(int cardId) const;
    int GetCardNumber() const { return static_cast<int>(m_cards.size()); }
    uint16_t GetAllCardNumber() const { return static_cast<uint16_t>(m_cards.size()); }
    const Cards& GetAllCard() const { return m_cards; }

    /// Takes the snapshot from which the trade screens strike the cards they have already offered.
    void setCardsCopy() { m_workingCopy = m_cards; }
    void removeCardsCopyById(int playerCardId);
    /// The cards of one definition that are left in the snapshot.
    Cards GetAllCardIdCard(int cardId) const;

    bool DelCardByID(int playerCardId) { return RemoveCardByID(playerCardId) != nullptr; }
    engine::Ref<stCard> RemoveCardByID(int playerCardId);

    /// Loads the list values of each element into the card of its id, new or known. Returns the element count.
    int UpdateCardBaseData(Json array);
    int AddCards(Json array);
    void AddCard(Json json);
    void AddCard(engine::Ref<stCard> card);
    int LoadData(Json array);
    int UpdateCard(Json array) { return AddCards(array); }
    /// Resets and reloads the card of that id, or adds it.
    bool UpgradeCard(Json json, bool full);
    /// Always loads in full.
    bool UpgradeCards(Json array, bool full);

private:
    stCard& findOrAdd(Json json);

    Cards m_cards;
    Cards m_workingCopy;
};
