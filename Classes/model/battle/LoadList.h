#pragma once

#include "common/json/Json.h"

#include <vector>

/// The elements of a JSON array that a `Record` agrees to `Load`.
template <class Record>
std::vector<Record> loadList(Json array) {
    std::vector<Record> records;
    for (const Json json : array) {
        if (Record record; record.Load(json)) records.push_back(std::move(record));
    }
    return records;
}
