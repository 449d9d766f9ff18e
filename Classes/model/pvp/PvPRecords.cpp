/*
 * Flattens the nested table of win streak rewards into one list and reads the rows of the PvP
 * ranking.
 */
#include "Classes/model/pvp/PvPRecords.h"

#include <cmath>

#include "Classes/model/Records.h"

std::vector<stPVPRewardGoods> stPVPRewardGoods::loadAll(Json entries) {
    std::vector<stPVPRewardGoods> all;
    // Shared by all rounds of both loops, which is what carries a value on to entries that lack
    // its key.
    stPVPRewardGoods goods;
    for (const Json entry : firstElements(entries, kMostSteps, "win streak rewards")) {
        entry.read("winNum", goods.winNum);
        for (const Json reward : firstElements(entry["reward"], kMostGoodsPerStep, "goods of a win streak")) {
            goods.Load(reward);
            // Drops any fraction: 2.7 becomes 2.
            goods.count = std::trunc(goods.count);
            all.push_back(goods);
        }
    }
    return all;
}

void stPVPRankPlayer::Load(Json json) {
    stActivityPlayerBase::Load(json);
    json.read("winCount", winCount);
    json.read("rank", rank);
}
