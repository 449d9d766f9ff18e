#pragma once

// The small values that the map's logic and its views share. A cell is a point whose x is the column and y the row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

/// The screens of the map scene.
enum class MapScreen : unsigned { World = 0, RaidSelection = 2, Walking = 3, TeamChoice = 4 };

/// What one load fetches.
enum class eMapLoadType : unsigned { SectionTable, Section, Stage, Scene, Effect, None };

/// What flies from the hero to the HUD.
enum class MapGain { Stamina, Gold, RedBox, GoldBox };

/// Left and right change the column, up and down the row. As a step's direction, `None` means whichever way is open.
enum class eRouteDir : unsigned { Left, Right, Up, Down, None };

inline constexpr std::array kRouteDirs{eRouteDir::Left, eRouteDir::Right, eRouteDir::Up, eRouteDir::Down};

/// A direction within a set of exits.
constexpr uint32_t exitBit(eRouteDir dir) {
    return dir < eRouteDir::None ? 1u << static_cast<unsigned>(dir) : 0;
}

enum class eRouteType { Ahead, Walked, Missed };
enum class eObjectType { Treasure, Role };

/// One cell of a route. A type below `kPath` is a stop, and is also the set of its exits.
struct strRouteNodeInfo {
    static constexpr uint32_t kPath = 15;  ///< Passed without stopping.
    static constexpr uint32_t kStop = 16;
    static constexpr uint32_t kStart = 17;
    static constexpr uint32_t kEnd = 18;

    uint32_t type = 0;

    bool listsExits() const { return type < kPath; }
    bool operator==(const strRouteNodeInfo&) const = default;
};

/// A treasure or a figure that stands on a cell.
struct strObjectInfo {
    uint32_t icon = 0;

    bool isBoss() const { return icon & 1u << 24; }
};

/// A scene's size in cells, and the numbering of those cells.
struct strMapInfo {
    static constexpr int kOutside = -1;

    uint32_t width = 0;
    uint32_t height = 0;

    int GetIndex(uint32_t x, uint32_t y) const {
        return x < width && y < height ? static_cast<int>(x + y * width) : kOutside;
    }
    int GetIndex(engine::Point cell) const {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
        return inside ? GetIndex(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(cell.y)) : kOutside;
    }
    engine::Point cellAt(int index) const {
        return width ? engine::Point{index % width, index / width} : engine::Point{};
    }
    static engine::Point GetNearPointByDir(engine::Point cell, eRouteDir dir) {
        constexpr engine::Point kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        return dir < eRouteDir::None ? cell + kSteps[static_cast<unsigned>(dir)] : cell;
    }
};

/// Walks a map keyed by cell index one entry at a time, in the order of the indexes. Unlike an iterator it stays
/// usable while the map changes: it remembers the index to go on from.
class CellCursor {
public:
    /// False for an empty map, which leaves nothing to give.
    template <typename Cells>
    bool begin(const Cells& cells) {
        m_next = cells.empty() ? std::nullopt : std::optional(cells.begin()->first);
        return m_next.has_value();
    }
    /// Null once every entry has been given.
    template <typename Cells>
    const typename Cells::value_type* next(const Cells& cells) {
        const auto found = m_next ? cells.lower_bound(*m_next) : cells.end();
        m_next = found == cells.end() ? std::nullopt : std::optional(found->first + 1);
        return found == cells.end() ? nullptr : &*found;
    }

private:
    std::optional<int> m_next;
};

/// What it takes to walk one scene.
struct strMapConfig {
    std::string ground;
    std::string route;
    std::string objects;
    engine::Point start;
    engine::Size size;
};
