#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/json/Json.h"
#include "engine/core/Ref.h"

/// One skill of a card.
struct stCardSkill {
    std::string name;
    std::string description;
    int16_t level = 0;
    int16_t maxLevel = 0;
    int16_t rate = 0;
    int16_t maxRate = 0;
    int playerCardSkillId = 0;
    int exp = 0;
    int maxExp = 0;
    int baseProp = 0;
};

/// A bond of a card that gives a bonus while its status is not 0.
struct stCardFate {
    int id = 0;
    std::string name;
    std::string description;
    int status = 0;
};

/// How much of a card the server has described.
enum class CardDetail { None, Base, Full };

/// The values of a card that `stCard::IniCard` resets.
struct stCardValues {
    CardDetail detail = CardDetail::None;
    int playerCardId = 0;  ///< This owned card; the bag's key.
    uint32_t cardId = 0;   ///< Its definition, which several owned cards may share.
    uint32_t cardTypeId = 0;
    uint32_t seriesId = 0;
    int icon = 0;
    int hp = 0;
    int fullHp = 0;
    int atk = 0;
    int def = 0;
    int mag = 0;
    int agi = 0;
    int16_t jobId = 0;
    uint16_t marked = 0;  ///< 1 keeps the card out of the lists that would consume it.
    uint16_t qualityId = 0;
    uint16_t star = 0;
    uint16_t maxStar = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    bool isWarehouse = false;
    int repair = 0;
    uint32_t exp = 0;
    uint32_t maxExp = 0;
    int refineryExp = 0;
    std::string strengthenNum;
    std::string typeName;
    std::string deathWords;
    std::string cardName;
    std::vector<stCardSkill> skills;
    bool isHero = false;
    int isTrade = 0;
    bool isPerfect = false;
};

/// A card's fates and what they add; these outlast `stCard::IniCard`.
struct stCardFates {
    int fateHp = 0;
    int fateAtk = 0;
    int fateDef = 0;
    int fateMag = 0;
    int fateAgi = 0;
    std::vector<stCardFate> fates;
};

/// One owned card. It is counted, so that a screen can hold a `Ref` to a card that meanwhile leaves the bag.
struct stCard : engine::Object, stCardValues, stCardFates {
    stCard() = default;
    explicit stCard(Json json) { LoadData(json); }
    stCard(const stCard& other) : Object(), stCardValues(other), stCardFates(other) {}
    stCard& operator=(const stCard& other);

    void IniCard();
    void LoadData(Json json);
    /// Reads what lists need; a hero card is read in full.
    void LoadBaseData(Json json);
    void LoadSkillData(Json array);
    void loadFateData(Json array);
    /// Updates the skills that `array` names by id and ignores the rest.
    void UpdateSkillData(Json array);

    void RecoverFullHP() { hp = fullHp; }
    bool IsLive() const { return hp != 0; }
    bool IsPerfect() const;

private:
    void loadListValues(Json json);
};
