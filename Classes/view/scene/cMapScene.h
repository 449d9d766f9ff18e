#pragma once

#include "Classes/logic/map/MapTypes.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

/// The scene of the adventure map: one of its screens at a time, and the popup and loading page that cover them.
class cMapScene : public cSceneEx {
public:
    static cMapScene* Create() { return engine::create<cMapScene>(); }

    /// Replaces the screen. `id` is a section, or for the team choice a scene.
    bool SwitchNode(MapScreen screen, uint32_t id, bool withComic);
    engine::Node* GetChildNode(MapScreen screen) const;

    /// `kind` and the result are those of UseGoodsLayer.
    bool OpenUseGoodsNode(int kind, const engine::Callback<int>& onResult);
    bool CloseUseGoodNode();
    bool OpenLoadNode();
    bool CloseLoadNode();
    /// The server has said how far an activity's stage is unlocked.
    void UpdateStageSever();

    void onEnter() override;
    void onExit() override;
};
