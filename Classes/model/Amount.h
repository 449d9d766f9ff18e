#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Changes a balance or a count by what the server says, keeping it between 0 and the largest int.
inline void addAmount(int& amount, int64_t gain) {
    amount = static_cast<int>(std::clamp<int64_t>(amount + gain, 0, std::numeric_limits<int>::max()));
}

inline void spendAmount(int& amount, int64_t cost) {
    addAmount(amount, -cost);
}
