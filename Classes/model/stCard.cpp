/*
 * Reads owned cards from the server's JSON in two depths: the values that lists need, or
 * everything including attributes and fates. `detail` records which depth was read last and also
 * guards the card's id, which is taken only while nothing has been loaded. Skills can later be
 * refreshed one by one without rebuilding their list.
 */
#include "Classes/model/stCard.h"

#include <algorithm>

namespace {

constexpr int kFewestStarsOfPerfectCard = 2;

/// Everything of a skill but its base property, which an update leaves alone.
void readSkillProgress(Json json, stCardSkill& skill) {
    json.read("Name", skill.name);
    json.read("Description", skill.description);
    json.read("Level", skill.level);
    json.read("MaxLevel", skill.maxLevel);
    json.read("rate", skill.rate);
    json.read("maxRate", skill.maxRate);
    json.read("playerCardSkillId", skill.playerCardSkillId);
    json.read("Exp", skill.exp);
    json.read("MaxExp", skill.maxExp);
}

}  // namespace

// Copies the two value bases only. The `engine::Object` base is left out because the count of
// references belongs to this object, not to its values.
stCard& stCard::operator=(const stCard& other) {
    stCardValues::operator=(other);
    stCardFates::operator=(other);
    return *this;
}

void stCard::IniCard() {
    // Also sets `detail` back to None, so that the next load may take a new `playerCardId`. The
    // fates are in the other base and stay.
    stCardValues::operator=({});
}

void stCard::LoadData(Json json) {
    if (!json.exists()) return;
    // Must come before `detail` is set below, or a new card would never read its `playerCardId`.
    loadListValues(json);
    json.read("cardTypeId", cardTypeId);
    json.read("atk", atk);
    json.read("def", def);
    json.read("mag", mag);
    json.read("agi", agi);
    json.read("typeName", typeName);
    json.read("deathWords", deathWords);
    json.read("fateHp", fateHp);
    json.read("fateAtk", fateAtk);
    json.read("fateDef", fateDef);
    json.read("fateMag", fateMag);
    json.read("fateAgi", fateAgi);
    isWarehouse = json["isWarehouse"].integer() != 0;
    loadFateData(json["fate"]);
    detail = CardDetail::Full;
}

void stCard::LoadBaseData(Json json) {
    if (!json.exists()) return;
    // `LoadData` sets `detail` to Full itself, hence the early return.
    if (json["isHero"].integer() == 1) return LoadData(json);
    loadListValues(json);
    detail = CardDetail::Base;
}

void stCard::loadListValues(Json json) {
    isHero = json["isHero"].integer() == 1;
    isPerfect = json["isPerfect"].integer() != 0;
    json.read("cardId", cardId);
    // Screens find their cards by this id, so no later reply may change it.
    if (detail == CardDetail::None) json.read("playerCardId", playerCardId);
    json.read("PropertyHp", fullHp);
    json.read("hp", hp);
    json.read("exp", exp);
    json.read("maxExp", maxExp);
    json.read("jobId", jobId);
    json.read("level", level);
    json.read("maxLevel", maxLevel);
    json.read("qualityId", qualityId);
    json.read("repair", repair);
    json.read("seriesId", seriesId);
    json.read("refineryExp", refineryExp);
    json.read("maxStar", maxStar);
    json.read("Star", star);
    json.read("icon", icon);
    json.read("marked", marked);
    json.read("isTrade", isTrade);
    json.read("cardName", cardName);
    json.read("strengthenNum", strengthenNum);
    LoadSkillData(json["skill"]);
}

void stCard::LoadSkillData(Json array) {
    // Without an array the present skills stay; an empty array removes them all.
    if (!array.isArray()) return;
    skills.clear();
    for (const Json json : array) {
        stCardSkill& skill = skills.emplace_back();
        readSkillProgress(json, skill);
        // Read here alone: `UpdateSkillData` shares the function above but must not touch the base
        // property.
        json.read("baseProp", skill.baseProp);
    }
}

void stCard::loadFateData(Json array) {
    // As with skills, only an actual array replaces the fates.
    if (!array.isArray()) return;
    fates.clear();
    for (const Json json : array) {
        fates.push_back({.id = json["id"].integer(),
                         .name = json["name"].text(),
                         .description = json["description"].text(),
                         .status = json["status"].integer()});
    }
}

void stCard::UpdateSkillData(Json array) {
    for (const Json json : array) {
        // Matches by the id of the owned skill, so the order and length of `array` need not agree
        // with `skills`.
        const auto skill =
            std::ranges::find(skills, json["playerCardSkillId"].integer(), &stCardSkill::playerCardSkillId);
        if (skill != skills.end()) readSkillProgress(json, *skill);
    }
}

bool stCard::IsPerfect() const {
    // The server's flag alone is not enough: with a `maxStar` of 5 and a `maxLevel` of 40, a
    // flagged card passes with 2 to 5 stars at level 40, but not with 1 star or at level 39.
    return isPerfect && star >= kFewestStarsOfPerfectCard && star <= maxStar && level == maxLevel;
}
