#pragma once

#include <algorithm>
#include <vector>

#include "common/json/Json.h"

/// One `Record(element)` for each element of a JSON array.
template <class Record>
std::vector<Record> loadRecords(Json array) {
    std::vector<Record> records;
    for (const Json json : array) records.emplace_back(json);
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
