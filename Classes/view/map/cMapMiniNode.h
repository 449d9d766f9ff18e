#pragma once

#include "Classes/view/map/MapGrid.h"
#include "engine/scene/Layer.h"

/// The whole route at a glance, over the darkened screen. A tap anywhere closes it.
class cMapMiniNode : public engine::Layer {
public:
    static cMapMiniNode* Create() { return engine::create<cMapMiniNode>(); }
    bool init();

    /// Fits the current scene into the panel.
    bool UpdateIni(const MapGrid& grid);
    void UpdateRoute();
    void MoveTo(engine::Point cell);
    void RemoveObject(int index);
    void DealMissRoute(int index);

    bool onTouchBegan(engine::Touch*) override { return isVisible(); }
    void onTouchEnded(engine::Touch*) override { m_onClose(); }
    void onClose(engine::Callback<> callback) { m_onClose = std::move(callback); }

private:
    /// Numbered as the frames of the sheet.
    enum class Marker { Start, End, Treasure, Enemy, Boss, Hero };

    engine::Sprite* addMarker(Marker marker, int index, int tag);
    void addTitle();

    MapGrid m_grid;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::SpriteBatch> m_cells;
    engine::Ref<engine::SpriteBatch> m_markers;
    engine::Ref<engine::Sprite> m_hero;
    engine::Callback<> m_onClose;
};
