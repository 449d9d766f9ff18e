/*
 * Fills a friend record from the server's JSON, where null changes nothing and is reported as
 * false.
 */
#include "Classes/model/social/cFriend.h"

bool cFriend::UpdateData(Json json) {
    if (json.isNull()) return false;
    json.read("targetId", targetId);
    json.read("targetName", targetName);
    json.read("lastLoginTime", lastLoginTime);
    json.read("level", level);
    json.read("icon", icon);
    json.read("nowRank", nowRank);
    json.read("lastRank", lastRank);
    return true;
}
