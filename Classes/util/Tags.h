#pragma once

#include <cstdint>

/// The tag of a record's widget, counted from `firstTag`. It wraps round, so `g_IdOfTag` gives any id back.
constexpr int g_TagOfId(int firstTag, int id) {
    return static_cast<int>(int64_t{id} + firstTag);
}

constexpr int g_IdOfTag(int firstTag, int tag) {
    return static_cast<int>(int64_t{tag} - firstTag);
}
