/*
 * Loads a player's figures from JSON and answers questions about the hero card, which is looked up
 * in the bag on every call, so the answers follow changes to the bag.
 */
#include "Classes/model/cPlayer.h"

#include "Classes/model/cStorage.h"
#include "Classes/model/social/cFriendManager.h"

void stPlayerData::LoadData(Json json) {
    // These two are assigned on every load, unlike the fields below that keep their value when the
    // key is missing.
    say = json["say"].text();
    inviteCode = json["inviteCode"].text();
    json.read("playerName", playerName);
    json.read("stamina", stamina);
    json.read("energy", energy);
    json.read("gold", gold);
    json.read("money", money);
    json.read("cardNum", cardNum);
    json.read("loginCount", loginCount);
    isOpenAllFormation = json["isOpenAllFormation"].integer() == 1;
}

// Both are made here and never replaced, which is why their accessors need no null check.
cPlayer::cPlayer() : m_storage(std::make_unique<cStorage>()), m_friends(std::make_unique<cFriendManager>()) {}

// Defined here because the header only declares `cStorage`, and `unique_ptr` needs the complete
// type to delete it.
cPlayer::~cPlayer() = default;

cFriendManager* cPlayer::getFriendManager() {
    return m_friends.get();
}

int cPlayer::GetHeroExp() const {
    const stCard* hero = GetHeroCard();
    return hero ? static_cast<int>(hero->exp) : 0;
}

int cPlayer::GetHeroMaxExp() const {
    const stCard* hero = GetHeroCard();
    return hero ? static_cast<int>(hero->maxExp) : 0;
}

int cPlayer::GetHeroLevel() const {
    const stCard* hero = GetHeroCard();
    return hero ? static_cast<int>(hero->level) : 0;
}

int cPlayer::GetHeroMaxLevel() const {
    const stCard* hero = GetHeroCard();
    return hero ? static_cast<int>(hero->maxLevel) : 0;
}
