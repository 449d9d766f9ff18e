#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/json/Json.h"
#include "engine/core/Log.h"

/// One `Record(element)` for each element of a JSON array.
template <class Record>
std::vector<Record> loadRecords(Json array) {
    std::vector<Record> records;
    for (const Json json : array) records.emplace_back(json);
    return records;
}

/// The most rows of a ranking or a list of rivals that the game keeps. Their tables build only the rows in sight.
inline constexpr std::size_t kMostRankRows = 100;

/// The first `most` elements of a JSON array, for a list that the game keeps or makes cells of. A server that sends
/// more than a screen may show is cut there, with a line in the log naming `what`, so that no reply can make the game
/// keep or build without bound.
inline std::vector<Json> firstElements(Json array, std::size_t most, const char* what) {
    std::vector<Json> kept;
    std::size_t sent = 0;
    for (const Json json : array) {
        if (sent++ < most) kept.push_back(json);
    }
    if (sent > most) engine::log("%s: kept the first %zu of %zu records", what, most, sent);
    return kept;
}

/// The first `most` elements of a JSON array as records, each `Record(element, extra...)`, cut as `firstElements`.
template <class Record, class... Extra>
std::vector<Record> loadRecords(Json array, std::size_t most, const char* what, const Extra&... extra) {
    std::vector<Record> records;
    for (const Json json : firstElements(array, most, what)) records.emplace_back(json, extra...);
    return records;
}

/// The first of `records` whose `field` equals `value`, or null. Good until the list changes.
template <class Records, class Field, class Value>
auto* findRecord(Records& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

/// Removes the first of `records` whose `field` equals `value`; false when there is none.
template <class Records, class Field, class Value>
bool eraseRecord(Records& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}
