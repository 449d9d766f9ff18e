#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/geometry/Shapes.h"

namespace nsCommon {

/// A board of 15 x 8 cells with the two ends of a route.
struct RouteBoard {
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 8;
    static constexpr int kCells = kWidth * kHeight;

    /// Cells are numbered in reading order, while y counts from the bottom row.
    static constexpr int cellNumber(int x, int y) { return (kHeight - 1 - y) * kWidth + x; }

    /// Not zero where the way is blocked; indexed x * kHeight + y.
    std::array<int32_t, kCells> map_{};
    /// Cell numbers.
    int start = 0;
    int end = 0;
    std::vector<cPointTemplate<int>> path;
};

/// Appends a route from `start` to `end`, both included, to the board's path; false when there is none. A route moves
/// straight or diagonally, and never cuts the corner of a blocked cell.
bool routeSearch(RouteBoard& board);

}  // namespace nsCommon
