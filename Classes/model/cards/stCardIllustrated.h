/*
 * Holds one catalogue entry, filled entirely by its constructor from a JSON object; numbers that
 * the JSON lacks stay 0.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// One kind of card in the catalogue.
struct stCardIllustrated {
    uint16_t picture = 0;
    uint32_t cardId = 0;
    uint16_t qualityId = 0;
    uint32_t icon = 0;
    uint16_t maxStar = 0;
    uint16_t star = 0;
    std::vector<std::string> skillNames;
    std::string name;

    explicit stCardIllustrated(Json json) {
        json.read("picture", picture);
        json.read("cardId", cardId);
        json.read("qualityId", qualityId);
        json.read("icon", icon);
        json.read("maxStar", maxStar);
        json.read("star", star);
        json.read("name", name);
        // Appended in the JSON's order, as plain names without ids, so a skill is known here only
        // by its text and position.
        for (const Json skill : json["skill"]) skillNames.push_back(skill.text());
    }
};
