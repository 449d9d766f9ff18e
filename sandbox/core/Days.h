#pragma once

#include <cstdint>

namespace sandbox {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;
/// A day begins at 16:00 UTC.
inline constexpr int kDayOffset = 8 * 60 * 60;

/// When a day, as `Game::today` numbers them, begins.
constexpr std::int64_t startOfDay(int day) {
    return std::int64_t{day} * kSecondsPerDay - kDayOffset;
}

}  // namespace sandbox
