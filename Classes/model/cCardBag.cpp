#include "Classes/model/cCardBag.h"

#include <algorithm>

namespace {

engine::Ref<stCard> takeOut(cCardBag::Cards& cards, int playerCardId) {
    const auto found = std::ranges::find(cards, playerCardId, &stCard::playerCardId);
    if (found == cards.end()) return nullptr;
    engine::Ref<stCard> card = *found;
    cards.erase(found);
    return card;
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

void cCardBag::removeCardsCopyById(int playerCardId) {
    takeOut(m_workingCopy, playerCardId);
}

cCardBag::Cards cCardBag::GetAllCardIdCard(int cardId) const {
    Cards selection = m_workingCopy;
    std::erase_if(selection, [&](const stCard* card) { return card->cardId != static_cast<uint32_t>(cardId); });
    return selection;
}

engine::Ref<stCard> cCardBag::RemoveCardByID(int playerCardId) {
    return takeOut(m_cards, playerCardId);
}

int cCardBag::UpdateCardBaseData(Json array) {
    for (const Json json : array) findOrAdd(json).LoadBaseData(json);
    return array.isArray() ? array.size() : 0;
}

int cCardBag::AddCards(Json array) {
    for (const Json json : array) AddCard(engine::make<stCard>(json));
    return array.isArray() ? array.size() : 0;
}

void cCardBag::AddCard(Json json) {
    if (!json.isNull()) AddCard(engine::make<stCard>(json));
}

void cCardBag::AddCard(engine::Ref<stCard> card) {
    if (card) m_cards.push_back(std::move(card));
}

int cCardBag::LoadData(Json array) {
    CleanData();
    return AddCards(array);
}

bool cCardBag::UpgradeCard(Json json, bool full) {
    if (json.isNull()) return false;
    stCard& card = findOrAdd(json);
    card.IniCard();
    full ? card.LoadData(json) : card.LoadBaseData(json);
    return true;
}

bool cCardBag::UpgradeCards(Json array, bool) {
    for (const Json json : array) UpgradeCard(json, true);
    return !array.isNull();
}

stCard& cCardBag::findOrAdd(Json json) {
    if (stCard* known = GetCardByID(json["playerCardId"].integer())) return *known;
    return *m_cards.emplace_back(engine::make<stCard>());
}
