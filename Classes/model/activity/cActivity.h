#pragma once

#include <cstdint>
#include <string>

#include "common/json/Json.h"

enum class eActivityKind { None, Plain, BossHunt, GroupPvP, Tower };
enum class eActivityStatus { None, Running, Over };

/// An event that the server runs for a limited time.
struct cActivity {
    eActivityStatus status = eActivityStatus::None;
    int activityId = 0;
    eActivityKind kind = eActivityKind::None;
    std::string name;
    std::string helpFile;  ///< The name of its web page.
    std::string description;
    uint32_t startTime = 0;
    uint32_t endTime = 0;

    virtual ~cActivity() = default;
    virtual bool UpdateWithJson(Json json);
    virtual void ClearData();
    bool isRunning() const { return status == eActivityStatus::Running; }
};
