#pragma once

#include "Classes/logic/map/MapTypes.h"
#include "Classes/view/map/MapGrid.h"
#include "engine/scene/Layer.h"
#include "tavixsupport/resource/cLoadDelegate.h"

namespace nsTavixsuport {
class KxTMXTiledMapEx;
}

class cMapArrowNode;
class cMapEffectNode;
class cMapMiniNode;
class cMapObjectNode;
class cMapRouteNode;
class cMapUINode;

/// The walking map: the ground with all that stands on it, a camera that follows the hero, the HUD and the mini map.
/// It is the only way by which the map logic touches the view.
class cMapLayer : public engine::Layer, public nsTavixsuport::cLoadDelegate {
public:
    static cMapLayer* Create() { return engine::create<cMapLayer>(); }
    cMapLayer();
    ~cMapLayer() override;
    bool init();

    /// Builds the current scene on its ground map, and draws it.
    bool EnterToUpdateMapLayer(const std::string& groundFile);
    /// Redraws everything from the map logic's state.
    void UpdateMapLayer();

    void MoveTo(engine::Point cell);
    void UpdateArrow(engine::Point cell, uint32_t exits);
    eRouteDir GetSelRouteDir() const;
    void UpdateSelRouteDir(eRouteDir dir);
    void RemoveObject(int index);
    void DealMissRoute(int index);
    void SwitchMiniMap();

    // The ground's geometry, in its unscaled space; zero without a ground.

    /// The bottom left of a cell's tile.
    engine::Point GetMapTilePositionAt(engine::Point cell) const;
    /// The cell under a point, with fractions.
    engine::Point GetMapTileCoordinateAt(engine::Point position) const;
    engine::Size GetMapTileSize() const;
    /// In tiles.
    engine::Size GetMapSize() const;

    /// Lets a gain fly from the hero.
    bool PlayUIAni(int value, MapGain gain);
    /// Has the HUD play a named effect.
    bool PlayUIMagic(const std::string& name);
    /// A server's reply may have changed what the HUD shows.
    void AcceptServiceUpdate();
    /// Has the HUD redrawn by the next `refreshHud`, which the map logic calls every frame.
    void ActiveUIUpdate();
    /// The same, with gold and boxes counted anew.
    void UpdateUIValue();
    void refreshHud();

    /// Announces a meeting with other players, and then offers the choice of a rival.
    void DealPVPShow();

    // The scene's effect row
    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate*, const nsTavixsuport::strResInfo&, unsigned) override { return true; }

private:
    bool UpdateIni(const std::string& groundFile);
    void addBackground();
    bool populate(nsTavixsuport::KxTMXTiledMapEx& ground);
    void UpdateLookPos(engine::Point cell, bool animate);
    void SetGroundPos(engine::Point offset, bool animate);
    void PVPEffectCallBack();

    engine::Ref<cMapUINode> m_hud;
    engine::Ref<cMapMiniNode> m_miniMap;
    MapGrid m_grid;
    /// While there is a ground, the nodes below it are there too.
    engine::Ref<nsTavixsuport::KxTMXTiledMapEx> m_ground;
    engine::Ref<cMapRouteNode> m_route;
    engine::Ref<cMapArrowNode> m_arrows;
    engine::Ref<cMapObjectNode> m_objects;
    engine::Ref<cMapEffectNode> m_effects;
};
