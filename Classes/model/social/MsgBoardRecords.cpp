/*
 * Fills message board entries and the records of those who wrote them from the server's JSON.
 */
#include "Classes/model/social/MsgBoardRecords.h"

strMsgBoard::strMsgBoard(Json json, Type entryType) : type(entryType) {
    json.read("playerName", playerName);
    // `type` is set before this line; a friend application keeps its content empty.
    if (type == Type::Message) json.read("content", content);
    json.read("playerId", playerId);
    json.read("level", level);
    json.read("icon", icon);
    json.read("createTime", createTime);
}

strMsgLeaverInfo::strMsgLeaverInfo(Json json) {
    json.read("targetId", targetId);
    json.read("icon", icon);
    json.read("level", level);
    json.read("lastTime", lastTime);
    json.read("name", name);
}
