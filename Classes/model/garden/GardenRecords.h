#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/json/Json.h"

/// So many of one prop.
struct strTreasureAmount {
    int id = 0;
    int num = 0;
};

/// Reads a list such as "26_2;10_1", skipping the pieces that are no pair of numbers.
std::vector<strTreasureAmount> ExplainTreasure(std::string_view text);

/// What something in the peach garden asks of the player. A part that is not above 0 is not asked.
struct strExspendPrice {
    /// Otherwise the level, the gold or the money is enough by itself.
    bool allRequired = true;
    int level = 0;
    int gold = 0;
    int money = 0;
    std::vector<strTreasureAmount> treasures;
};

/// A slot for one card to be trained.
struct strAttendantInfo {
    static constexpr int kNoCard = -1;

    bool locked = true;
    int playerCardId = kNoCard;
    /// These two say how a locked slot is opened.
    int conditionId = 0;
    strExspendPrice price;

    explicit strAttendantInfo(Json json);
};

/// One way to train.
struct strPeachHookExspend {
    strExspendPrice price;
    int experience = 0;

    explicit strPeachHookExspend(Json json);
};
