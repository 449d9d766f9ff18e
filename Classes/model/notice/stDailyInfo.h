#pragma once

#include <string>

#include "common/json/Json.h"

/// The sections of the daily paper, numbered as the server's "type".
enum class eDailyType { MainNews, PleaseGold, Message, Activity };

/// One entry of the daily paper.
struct stDailyInfo {
    eDailyType type = eDailyType::MainNews;
    std::string title;
    /// The name of a web page's folder.
    std::string url;
    /// The name of a picture.
    std::string download;
    int activityId = 0;

    /// Keeps the fields whose keys are missing.
    void Load(Json json) {
        type = static_cast<eDailyType>(json["type"].integer(static_cast<int>(type)));
        json.read("title", title);
        json.read("url", url);
        json.read("download", download);
        json.read("activityId", activityId);
    }
};
