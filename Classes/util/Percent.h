#pragma once

#include <algorithm>
#include <cstdint>

/// How full a bar is, from 0 to 100. One with nothing to fill, such as the experience of the last level, is full.
inline int g_PercentOf(int64_t part, int64_t whole) {
    // Clamped, as a bar can show nothing below empty or beyond full.
    return whole == 0 ? 100 : static_cast<int>(std::clamp<int64_t>(part * 100 / whole, 0, 100));
}
