#pragma once

#include <string>
#include <vector>

#include "Classes/model/Records.h"
#include "common/json/Json.h"

// The small records of the activities. `Load` overwrites only what the JSON has.

/// One good of a reward on show.
struct stActivityRewardGoods {
    // The values of `type` that are shown in a way of their own.
    static constexpr int kCard = 2;
    static constexpr int kCoins = 3;
    static constexpr int kScore = 4;
    static constexpr int kScoreFactor = 5;

    int type = 0;
    int icon = 0;
    int quality = 0;
    float count = 0;
    std::string name;

    void Load(Json json);
};

/// One good of the award for reaching a score.
struct stActivityScoreAward : stActivityRewardGoods {
    bool shown = false;  ///< Whether the award counts as a goal.
    int score = 0;
};

/// A player who can be asked for help.
struct stActivityPlayerBase {
    int playerId = 0;
    int headId = 0;
    int level = 0;
    std::string name;

    void Load(Json json);
};

/// One line of a rank list.
struct stActivityPlayer : stActivityPlayerBase {
    int score = 0;
    int rank = 0;

    void Load(Json json);
};

/// A friend inside an activity.
struct stActivityFriend : stActivityPlayer {
    int shareScore = 0;

    void Load(Json json);
};

/// One reward tier of a boss.
struct stActivityBossReward {
    std::string name;
    std::vector<stActivityRewardGoods> goods;
};

enum class eChallengerGrade { None, Best, LastHitter, Other };

/// A player who has fought a boss.
struct stActivityBossChallenger {
    int playerId = 0;
    int icon = 0;
    int level = 0;
    std::string name;
    int rank = 0;
    eChallengerGrade grade = eChallengerGrade::None;
    int damage = 0;

    void Load(Json json);
};

/// Another player's call for help with a boss.
struct stActivityBossRequest {
    int queueId = 0;
    int icon = 0;  ///< Of the boss.
    int playerId = 0;
    std::string name;

    void Load(Json json);
};

/// One member of a PvP group.
struct stActivityPVPGrouper {
    std::string name;
    int groupScore = 0;
    int rank = 0;
    int grade = 0;

    void Load(Json json);
};

/// The most goods of one reward that the game keeps: its row shows them side by side.
inline constexpr std::size_t kMostGoodsPerAward = 12;

/// A record for each of the first `most` elements that is not null, cut as `firstElements` does. An element that lacks
/// a key repeats the value of the one before it.
template <class Record>
std::vector<Record> loadCarryingOver(Json array, std::size_t most, const char* what) {
    std::vector<Record> records;
    Record record;
    for (const Json json : firstElements(array, most, what)) {
        if (json.isNull()) continue;
        record.Load(json);
        records.push_back(record);
    }
    return records;
}

/// The record at an index, or null. Good until the list changes.
template <class Records>
auto* recordAt(Records& records, int index) {
    return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[index] : nullptr;
}
