#include "Classes/model/pvp/PvPRecords.h"

#include <cmath>

std::vector<stPVPRewardGoods> stPVPRewardGoods::loadAll(Json entries) {
    std::vector<stPVPRewardGoods> all;
    stPVPRewardGoods goods;
    for (const Json entry : entries) {
        entry.read("winNum", goods.winNum);
        for (const Json reward : entry["reward"]) {
            goods.Load(reward);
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
