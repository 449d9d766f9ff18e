/*
 * Keeps the friends list of an activity and the score they have shared. The activity's JSON and a
 * separate friends block both end up in UpdateMapFriendWithJson.
 */
#include "Classes/model/activity/cActivityPlayerTower.h"

#include "Classes/model/Records.h"
#include "Classes/model/social/cFriendManager.h"

namespace {

/// Keeps a wild count in a reply from using up the memory.
constexpr int kMaxFriendRows = 1000;

}  // namespace

void cActivityPlayerTower::ClearData() {
    friends.clear();
    shareScore = friendRows = 0;
}

bool cActivityPlayerTower::UpdateWithJson(Json json) {
    // A missing count keeps the old one; 5000 is cut to 1000, and -3 becomes 0.
    friendRows = std::clamp(json["friendMaxCount"].integer(friendRows), 0, kMaxFriendRows);
    json.read("friendRate", friendRate);
    UpdateMapFriendWithJson(json["friends"]);
    return true;
}

void cActivityPlayerTower::UpdateMapFriendWithJson(Json block) {
    block.read("shareScore", shareScore);
    const Json list = block["friends"];
    // A block may carry just the shared score; the friends then stay as they are.
    if (list.isNull()) return;
    const std::vector<Json> kept = firstElements(list, cFriendManager::kMostFriends, "activity friends");
    // Resizing keeps the entries already there, so a key that an element lacks leaves the value
    // held at that position. Added entries start from the defaults.
    friends.resize(kept.size());
    auto entry = friends.begin();
    for (const Json json : kept) (entry++)->Load(json);
}

bool cActivityPlayerTower::IsActivitFriend(int playerId) const {
    return findRecord(friends, &stActivityFriend::playerId, playerId) != nullptr;
}
