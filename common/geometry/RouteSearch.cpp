/*
 * Finds a way across the board with an A* search. A priority queue hands out the cell with the
 * lowest cost so far plus estimate, and a neighbour is queued whenever it is reached more cheaply
 * than before. Each reached cell remembers its predecessor, so the route is read backwards from
 * the end and appended in forward order.
 */
#include "common/geometry/RouteSearch.h"

#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>

namespace nsCommon {
namespace {

using Cell = cPointTemplate<int>;

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kNoCell = -1;
constexpr Cell kMoves[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

struct Visit {
    int cost = std::numeric_limits<int>::max();
    int from = kNoCell;
};

bool isOnBoard(int number) {
    return number >= 0 && number < RouteBoard::kCells;
}

Cell cellAt(int number) {
    // The inverse of cellNumber: 17 gives x = 2 and y = 8 - 1 - 1 = 6, and (7 - 6) * 15 + 2 is 17
    // again.
    return {number % RouteBoard::kWidth, RouteBoard::kHeight - 1 - number / RouteBoard::kWidth};
}

bool isFree(const RouteBoard& board, int x, int y) {
    return x >= 0 && x < RouteBoard::kWidth && y >= 0 && y < RouteBoard::kHeight &&
           board.map_[x * RouteBoard::kHeight + y] == 0;
}

bool canMove(const RouteBoard& board, Cell from, Cell to) {
    const bool straight = from.x == to.x || from.y == to.y;
    // A diagonal step needs both cells beside it free: from (2, 2) to (3, 3) these are (3, 2) and
    // (2, 3).
    return isFree(board, to.x, to.y) && (straight || (isFree(board, to.x, from.y) && isFree(board, from.x, to.y)));
}

int estimate(Cell from, Cell to) {
    // A diagonal step costs 14 but is estimated at 20, so the route found need not be the
    // cheapest.
    return kStraightCost * (std::abs(to.x - from.x) + std::abs(to.y - from.y));
}

}  // namespace

bool routeSearch(RouteBoard& board) {
    if (!isOnBoard(board.start) || !isOnBoard(board.end)) return false;

    using Entry = std::tuple<int, int, int>;  // cost plus estimate, cost, cell number
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::array<Visit, RouteBoard::kCells> visits;
    visits[board.start].cost = 0;
    open.emplace(0, 0, board.start);

    while (!open.empty() && std::get<2>(open.top()) != board.end) {
        const auto [total, cost, number] = open.top();
        open.pop();
        const Cell from = cellAt(number);
        for (const Cell move : kMoves) {
            const Cell to{from.x + move.x, from.y + move.y};
            const int next = RouteBoard::cellNumber(to.x, to.y);
            const int nextCost = cost + (move.x != 0 && move.y != 0 ? kDiagonalCost : kStraightCost);
            // canMove has to be tested first, because next may not be a valid index when the step
            // leaves the board.
            if (!canMove(board, from, to) || nextCost >= visits[next].cost) continue;
            visits[next] = {nextCost, number};
            // A dearer entry queued earlier for the same cell stays in the queue; it comes out
            // later and improves nothing.
            open.emplace(nextCost + estimate(to, cellAt(board.end)), nextCost, next);
        }
    }
    // The loop stops with the end still queued, so an empty queue means that it was not reached.
    if (open.empty()) return false;

    std::vector<Cell> backwards;
    for (int number = board.end; number != kNoCell; number = visits[number].from) backwards.push_back(cellAt(number));
    board.path.insert(board.path.end(), backwards.rbegin(), backwards.rend());
    return true;
}

}  // namespace nsCommon
