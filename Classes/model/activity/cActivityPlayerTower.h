#pragma once

#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/model/activity/cActivityPlayerBase.h"

/// The player's friends inside an activity, and the score that they have shared.
class cActivityPlayerTower : public cActivityPlayerBase {
public:
    std::vector<stActivityFriend> friends;
    int shareScore = 0;    ///< Waits to be collected.
    int friendRows = 0;    ///< The friends and the free places for more.
    float friendRate = 0;  ///< The percentage of a score that friends share.

    using cActivityPlayerBase::cActivityPlayerBase;

    void ClearData() override;
    bool UpdateWithJson(Json json) override;
    void ClearCacheData() override { friends.clear(); }

    void UpdateMapFriendWithJson(Json block);
    void UpdateShareScore(int score) { shareScore = score; }
    const stActivityFriend* GetActivityFriend(int index) const { return recordAt(friends, index); }
    bool IsActivitFriend(int playerId) const;
};
