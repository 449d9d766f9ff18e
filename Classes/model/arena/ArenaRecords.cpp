/*
 * Reads the arena's records and works out two amounts from them: what a rank pays and what
 * clearing the cool-down costs. Reward lists are reduced to one sum per type by
 * GetRewardNumFormType, and both amounts are added up through addAmount.
 */
#include "Classes/model/arena/ArenaRecords.h"

#include "Classes/model/Amount.h"
#include "Classes/model/giftbag/tagSecretShop.h"

int GetRewardNumFormType(Json entries, eArenaRewardType type, int id) {
    int sum = 0;
    // Starts at None because 0 is Gold: a first entry without a type must not count as gold.
    eArenaRewardType entryType = eArenaRewardType::None;
    int entryId = 0;
    int num = 0;
    for (const Json entry : entries) {
        entry.read("type", entryType);
        entry.read("id", entryId);
        entry.read("num", num);
        // The id matters only for props. Asked for prop 5, the entries prop 5 with 10, gold with
        // 100 and prop 5 with 3 give 13.
        if (entryType == type && (type != eArenaRewardType::Prop || entryId == id)) addAmount(sum, num);
    }
    return sum;
}

void tagArenaPlayerData::Load(Json json) {
    json.read("playerId", playerId);
    json.read("playerIcon", icon);
    json.read("playerLevel", level);
    json.read("rank", rank);
    json.read("playerName", name);
    // Without a reward list the earlier amounts stay, while a list with no matching entry sets
    // them to 0.
    if (const Json reward = json["reward"]; reward.exists()) {
        goldReward = GetRewardNumFormType(reward, eArenaRewardType::Gold);
        renownReward = GetRewardNumFormType(reward, eArenaRewardType::Prop, kRenownProp);
    }
}

void tagArenaLuckRank::Load(Json json) {
    json.read("rank", rank);
    if (const Json reward = json["luckyReward"]; reward.exists())
        luckReward = GetRewardNumFormType(reward, eArenaRewardType::Money);
}

void tagArenaInfo::Load(Json json) {
    json.read("rank", rank);
    json.read("leftChallengeCount", challengesLeft);
    json.read("moreChallengePrice", extraChallengePrice);
    json.read("clearCDUnitPrice", coolDownUnitPrice);
    // The old time is passed as the fallback, so a reply without the key does not end a running
    // cool-down.
    coolDownEnd = json["challengeCD"].id(static_cast<uint32_t>(coolDownEnd));
    nextRewardTime = json["nextRewardTime"].id(static_cast<uint32_t>(nextRewardTime));
}

int tagArenaInfo::coolDownPrice(int64_t now) const {
    constexpr int kMinute = 60;
    int price = 0;
    // Adding 59 before dividing rounds up to started minutes: 60 seconds cost one unit price, 61
    // seconds cost two. An end that has passed costs nothing.
    if (coolDownEnd > now) addAmount(price, (coolDownEnd - now + kMinute - 1) / kMinute * coolDownUnitPrice);
    return price;
}
