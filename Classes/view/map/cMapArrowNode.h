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
    /// Gives the selected look to a direction, and the plain one back to the direction that had it.
    void UpdateSelArrowDir(eRouteDir dir);
    /// Shows every arrow of both looks, bobbing, or hides them all.
    void ShowArrow(bool show);
    void SetEnableTouche(bool enabled) { m_menu->setEnabled(enabled); }

    eRouteDir selectedDir() const { return m_selected; }
    /// The arrow on show for a direction, the selected look first, or null.
    engine::MenuItem* arrow(eRouteDir dir) const;

private:
    /// The plain and the selected look of one direction.
    using Pair = std::array<engine::Ref<engine::MenuItem>, 2>;

    engine::MenuItem* addArrow(eRouteDir dir, bool selected);
    void reset(eRouteDir dir, bool bobs);
    /// Shows one look of a direction, and hides the other.
    void showLook(eRouteDir dir, bool selected);

    MapGrid m_grid;
    engine::Ref<engine::Menu> m_menu;
    std::array<Pair, kRouteDirs.size()> m_arrows;
    eRouteDir m_selected = eRouteDir::None;
};
