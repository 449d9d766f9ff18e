#pragma once

#include <cstdint>
#include <string>

#include "common/json/Json.h"

/// One entry of a message board.
struct strMsgBoard {
    enum class Type { Message, FriendApplication };

    std::string playerName;
    std::string content;
    Type type = Type::Message;
    int playerId = 0;
    int level = 0;
    int icon = 0;
    int createTime = 0;

    strMsgBoard() = default;
    strMsgBoard(Json json, Type entryType);
};

/// Somebody who has written on the player's own board.
struct strMsgLeaverInfo {
    int targetId = 0;
    int icon = 0;
    int level = 0;
    uint32_t lastTime = 0;
    std::string name;

    explicit strMsgLeaverInfo(Json json);
};
