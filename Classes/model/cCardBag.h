#pragma once

#include <cstddef>
#include <vector>

#include "Classes/model/stCard.h"

/// The cards that a player owns, in the order they were gained. Searches give the first match.
class cCardBag {
public:
    using Cards = std::vector<engine::Ref<stCard>>;

    /// The most cards that the bag holds: far above any capacity that a player may buy, so that only a server that
    /// names more cards than anyone could own is cut, with a line in the log.
    static constexpr std::size_t kMostCards = 1000;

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
    /// False when the bag already holds `kMostCards`, or there is no card.
    bool AddCard(Json json);
    bool AddCard(engine::Ref<stCard> card);
    int LoadData(Json array);
    int UpdateCard(Json array) { return AddCards(array); }
    /// Resets and reloads the card of that id, or adds it while there is room.
    bool UpgradeCard(Json json, bool full);
    /// Always loads in full.
    bool UpgradeCards(Json array, bool full);

private:
    bool hasRoom() const { return m_cards.size() < kMostCards; }
    /// The card of the element's id, or a new one while there is room; else null, counted in `refused`.
    stCard* findOrAdd(Json json, std::size_t& refused);
    stCard* upgrade(Json json, bool full, std::size_t& refused);

    Cards m_cards;
    Cards m_workingCopy;
};
