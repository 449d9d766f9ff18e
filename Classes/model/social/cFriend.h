#pragma once

#include <string>

#include "common/json/Json.h"

/// Another player, as the friend lists show one.
struct cFriend {
    std::string targetName;
    int targetId = 0;
    int level = 0;
    int lastLoginTime = 0;
    int icon = 0;
    /// In the activity; below 1 for none.
    int nowRank = 0;
    int lastRank = 0;

    cFriend() = default;
    explicit cFriend(Json json) { UpdateData(json); }

    void Init() { *this = {}; }
    bool UpdateData(Json json);
};
