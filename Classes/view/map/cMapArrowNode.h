#pragma once

#include "Classes/logic/map/MapTypes.h"
#include "Classes/view/map/MapGrid.h"
#include "engine/control/Menu.h"
#include "engine/control/MenuItem.h"

/// The bobbing arrows around the hero, one for each exit. A tap on one sends the hero that way.
class cMapArrowNode : public engine::Node {
public:
    static cMapArrowNode* Create(const MapGrid& grid) { return engine::create<cMapArrowNode>(grid); }
    bool init(const MapGrid& grid);

    /// Shows the exits of a cell, with the first of them selected.
    void UpdateArrow(engine::Point cell, uint32_t exits);
    void UpdateSelArrowDir(eRouteDir dir);
    void HideArrows() { show(0); }
    void SetEnableTouche(bool enabled) { m_menu->setEnabled(enabled); }

    eRouteDir selectedDir() const { return m_selected; }
    /// The arrow on show for a direction, or null.
    engine::MenuItem* arrow(eRouteDir dir) const;

private:
    /// The plain and the selected look of one direction.
    using Pair = std::array<engine::Ref<engine::MenuItem>, 2>;

    engine::MenuItem* addArrow(eRouteDir dir, bool selected);
    void show(uint32_t exits);

    MapGrid m_grid;
    engine::Ref<engine::Menu> m_menu;
    std::array<Pair, kRouteDirs.size()> m_arrows;
    uint32_t m_shown = 0;
    eRouteDir m_selected = eRouteDir::None;
};
