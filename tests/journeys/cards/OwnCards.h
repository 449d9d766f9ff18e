#pragma once

// Finding the logged-in player's cards, in the bag and in a card grid.

#include <stdexcept>
#include <string>

#include "Classes/model/GameData.h"

/// The first card of a kind in the bag.
inline stCard& ownCard(uint32_t kind) {
    for (stCard* card : g_GetCardBag()->GetAllCard()) {
        if (card->cardId == kind) return *card;
    }
    throw std::out_of_range("the bag has no card of kind " + std::to_string(kind));
}

/// The name of a card's widget in a card grid.
inline std::string cellOf(const stCard& card) {
    return "card" + std::to_string(card.playerCardId);
}
