/*
 * Reads what the peach garden charges: the condition that opens a training slot, and the cost and
 * gain of a way to train. Both take their props from a text list through `ExplainTreasure`.
 */
#include "Classes/model/garden/GardenRecords.h"

#include "common/text/StringUtils.h"

std::vector<strTreasureAmount> ExplainTreasure(std::string_view text) {
    std::vector<strTreasureAmount> treasures;
    for (const std::string& piece : nsCommon::StringSplit(text, ";")) {
        std::vector<std::string> pair;
        nsCommon::StringUtils::splitStr(pair, piece, "_");
        // "26_2;10_1" yields {26, 2} and {10, 1}. A piece such as "26" or "26_x" is dropped, while
        // numbers after the second are ignored.
        if (pair.size() >= 2 && nsCommon::IsInt(pair[0]) && nsCommon::IsInt(pair[1]))
            treasures.push_back({nsCommon::StringToInt(pair[0]), nsCommon::StringToInt(pair[1])});
    }
    return treasures;
}

strAttendantInfo::strAttendantInfo(Json json) : locked(json["isOpen"].integer() == 0) {
    // An open slot keeps the default price, which asks for nothing.
    if (!locked) return;
    const Json condition = json["condition"];
    conditionId = condition["id"].integer();
    // Whatever its name suggests, the server sets "isWithOr" when every part is required.
    price = {.allRequired = condition["isWithOr"].integer() != 0,
             .level = condition["level"].integer(),
             .gold = condition["gold"].integer(),
             .money = condition["money"].integer(),
             .treasures = ExplainTreasure(condition["treasure"].text())};
}

// `allRequired` keeps its default of true, so the gold, the money and the props are all charged
// together.
strPeachHookExspend::strPeachHookExspend(Json json)
    : price{.gold = json["deductGold"].integer(),
            .money = json["deductMoney"].integer(),
            .treasures = ExplainTreasure(json["deductTreasureIds"].text())},
      experience(json["giftExp"].integer()) {}
