#pragma once

#include <string>
#include <vector>

#include "common/json/Json.h"

/// One broadcast for the hub's ticker.
struct SysMessage {
    int id = 0;
    int type = 0;  ///< Lower types are shown first.
    std::string context;
    int count = 0;  ///< How often it is shown.
    int speed = 0;

    SysMessage() = default;
    explicit SysMessage(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

/// The broadcasts that wait to be shown, once for each showing. The next one is at the end.
struct SysMessageList {
    std::vector<SysMessage> messages;

    SysMessageList() = default;
    explicit SysMessageList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    /// Adds the messages of a push that are not waiting already, each where its type puts it. The list is bounded:
    /// beyond its bound, the showings that would come last are dropped.
    bool addData(Json json);
    void sortData();
    static bool compare(const SysMessage& a, const SysMessage& b) { return a.type > b.type; }

private:
    void append(const SysMessage& message);
    void insertInOrder(const SysMessage& message);
    void dropLeastUrgent();
};
