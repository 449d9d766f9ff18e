#pragma once

#include "tavixsupport/ui/scene/cSceneEx.h"

/// The scene of the hub, and of every page that opens over it.
class cMainScene : public cSceneEx {
public:
    static constexpr int kHubTag = 1;

    static cMainScene* create() { return engine::create<cMainScene>(); }
    bool init();
    /// False while a battle, a map or a fade is the running scene.
    static bool isOnScreen();

    void onEnter() override;
    void onExit() override;
};
