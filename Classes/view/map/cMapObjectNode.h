#pragma once

#include "Classes/view/map/MapGrid.h"

/// The figures on the walking map: treasures, enemies, and the hero, who hops from cell to cell.
class cMapObjectNode : public engine::Node {
public:
    static constexpr float kHopSeconds = 0.4f;

    static cMapObjectNode* Create(const MapGrid& grid) { return engine::create<cMapObjectNode>(grid); }
    bool init(const MapGrid& grid);

    /// Takes over the tiles of a layer whose pictures stand up from the ground, such as tufts of grass, to draw them
    /// among the figures.
    void StandAmongFigures(nsTavixsuport::KxTMXLayerEx& layer);
    void UpdateObject();
    void RemoveObject(int index);
    /// Tells the map logic when the hero has landed.
    void MoveTo(engine::Point cell);
    /// Null before the first `UpdateObject`.
    const engine::Node* hero() const { return m_hero; }
    /// The lower left corner and the size of the hero's figure on the screen; false before there is one.
    bool GetMainObjectInfo(engine::Point& corner, engine::Size& size) const;
    /// The figures and the tiles taken over, which are drawn in the order of their depth.
    const engine::Node& standing() const { return *m_figures; }

private:
    engine::Node* addFigure(engine::Node* figure, engine::Point cell, int tag);
    void onReach();

    MapGrid m_grid;
    engine::Ref<engine::Node> m_shadow;
    engine::Ref<engine::Node> m_figures;
    engine::Ref<engine::Node> m_hero;
    engine::Point m_heroCell;
};
