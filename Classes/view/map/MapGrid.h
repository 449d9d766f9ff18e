#pragma once

#include "engine/core/Ref.h"
#include "tavixsupport/ui/tilemap/KxTMXLayerEx.h"

/// Says where the cells of an isometric map lie, in the unscaled space of its ground.
class MapGrid {
public:
    static constexpr engine::Size kTileSize{64, 32};

    MapGrid() = default;
    explicit MapGrid(nsTavixsuport::KxTMXLayerEx* ground) : m_ground(ground) {}

    /// The bottom left of the box around a cell's tile.
    engine::Point cornerOf(engine::Point cell) const { return m_ground ? m_ground->positionAt(cell) : engine::Point{}; }
    /// The tile's lowest tip, where a figure stands.
    engine::Point footOf(engine::Point cell) const { return cornerOf(cell) + engine::Point{kTileSize.width / 2, 0}; }
    engine::Point centerOf(engine::Point cell) const { return cornerOf(cell) + kTileSize.center(); }
    /// The cell under a point, with fractions.
    engine::Point cellUnder(engine::Point position) const {
        return m_ground ? m_ground->coordinateAt(position) : engine::Point{};
    }
    /// Greater for a cell nearer the viewer: a step along either axis leads down the screen. What stands on the
    /// ground is drawn in this order, so that it covers only what stands behind it.
    static int depthOf(engine::Point cell) { return static_cast<int>(cell.x + cell.y); }

private:
    engine::Weak<nsTavixsuport::KxTMXLayerEx> m_ground;
};
