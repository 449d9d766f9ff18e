/*
 * Keeps the player's cards in one list, bounded by `kMostCards`, and a second list that serves as
 * a snapshot to strike cards from. JSON enters in two ways: `AddCards` and `AddCard` append
 * without looking for a duplicate, while the update and upgrade methods go through `findOrAdd` and
 * reuse the card of the same id. Cards turned away for want of room are counted during a call and
 * logged once at its end.
 */
#include "Classes/model/cCardBag.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Works on either list. The first card with the id is removed and handed to the caller, or null is
// returned when there is none.
engine::Ref<stCard> takeOut(cCardBag::Cards& cards, int playerCardId) {
    const auto found = std::ranges::find(cards, playerCardId, &stCard::playerCardId);
    if (found == cards.end()) return nullptr;
    // This reference is taken before the erase, which destroys the list's own; without it the card
    // could be gone before it is returned.
    engine::Ref<stCard> card = *found;
    cards.erase(found);
    return card;
}

void logRefused(std::size_t refused) {
    if (refused > 0) {
        engine::log("card bag: holds its most, %zu cards, and refused %zu more", cCardBag::kMostCards, refused);
    }
}

}  // namespace

void cCardBag::CleanData() {
    m_cards.clear();
    m_workingCopy.clear();
}

stCard* cCardBag::GetCardByID(int playerCardId) const {
    const auto found = std::ranges::find(m_cards, playerCardId, &stCard::playerCardId);
    return found == m_cards.end() ? nullptr : found->get();
}

// An index below 0 or past the end gives null, so callers may probe freely.
stCard* cCardBag::GetCardByPos(int index) const {
    return index >= 0 && index < GetCardNumber() ? m_cards[index].get() : nullptr;
}

stCard* cCardBag::GetFirstHeroCard() const {
    const auto found = std::ranges::find(m_cards, true, &stCard::isHero);
    return found == m_cards.end() ? nullptr : found->get();
}

uint16_t cCardBag::GetCardTypeNum(int cardId) const {
    return static_cast<uint16_t>(std::ranges::count(m_cards, static_cast<uint32_t>(cardId), &stCard::cardId));
}

// Strikes the card from the snapshot only; the bag still holds it.
void cCardBag::removeCardsCopyById(int playerCardId) {
    takeOut(m_workingCopy, playerCardId);
}

cCardBag::Cards cCardBag::GetAllCardIdCard(int cardId) const {
    // Filters a copy, so the snapshot stays whole for the next call.
    Cards selection = m_workingCopy;
    std::erase_if(selection, [&](const stCard* card) { return card->cardId != static_cast<uint32_t>(cardId); });
    return selection;
}

engine::Ref<stCard> cCardBag::RemoveCardByID(int playerCardId) {
    return takeOut(m_cards, playerCardId);
}

int cCardBag::UpdateCardBaseData(Json array) {
    std::size_t refused = 0;
    for (const Json json : array) {
        if (stCard* card = findOrAdd(json, refused)) card->LoadBaseData(json);
    }
    logRefused(refused);
    // Counts the elements received, refused ones included: 5 elements with room for 3 still return
    // 5.
    return array.isArray() ? array.size() : 0;
}

// Each element becomes a new card at the end. If its id is already in the bag, `GetCardByID` goes
// on finding the older card.
int cCardBag::AddCards(Json array) {
    std::size_t refused = 0;
    for (const Json json : array) {
        if (hasRoom()) {
            m_cards.push_back(engine::make<stCard>(json));
        } else {
            ++refused;
        }
    }
    logRefused(refused);
    return array.isArray() ? array.size() : 0;
}

bool cCardBag::AddCard(Json json) {
    return !json.isNull() && AddCard(engine::make<stCard>(json));
}

bool cCardBag::AddCard(engine::Ref<stCard> card) {
    if (!card) return false;
    if (!hasRoom()) {
        logRefused(1);
        return false;
    }
    m_cards.push_back(std::move(card));
    return true;
}

int cCardBag::LoadData(Json array) {
    // Clears the snapshot too, so `setCardsCopy` has to be called again after a reload.
    CleanData();
    return AddCards(array);
}

bool cCardBag::UpgradeCard(Json json, bool full) {
    std::size_t refused = 0;
    const bool upgraded = upgrade(json, full, refused) != nullptr;
    logRefused(refused);
    return upgraded;
}

// The flag is ignored. The result tells only that the array was not null, even if some of its
// cards were refused.
bool cCardBag::UpgradeCards(Json array, bool) {
    std::size_t refused = 0;
    for (const Json json : array) upgrade(json, true, refused);
    logRefused(refused);
    return !array.isNull();
}

stCard* cCardBag::upgrade(Json json, bool full, std::size_t& refused) {
    if (json.isNull()) return nullptr;
    stCard* card = findOrAdd(json, refused);
    if (!card) return nullptr;
    // The reset comes before the load, so that values absent from the JSON do not linger from the
    // card's earlier state.
    card->IniCard();
    full ? card->LoadData(json) : card->LoadBaseData(json);
    return card;
}

// With the bag bounded, a search of it stays cheap however long the reply.
stCard* cCardBag::findOrAdd(Json json, std::size_t& refused) {
    if (stCard* known = GetCardByID(json["playerCardId"].integer())) return known;
    if (!hasRoom()) {
        ++refused;
        return nullptr;
    }
    // The new card is still blank. The caller must load the same element into it, or a later
    // search for that id will miss it and add another.
    return m_cards.emplace_back(engine::make<stCard>()).get();
}
