#pragma once

#include "tavixsupport/ui/scene/cSceneEx.h"

/// The scene that is pushed for a battle. Whoever makes it adds the battle layer.
class BattleScene : public cSceneEx {
public:
    static BattleScene* create() { return engine::create<BattleScene>(); }
    ~BattleScene() override;
    bool init();
};
