#pragma once

#include "engine/scene/Layer.h"

/// Where an account without a hero goes after the login: it holds the choice of a role, and then the name dialog.
class CreateRoleLayer : public engine::Layer {
public:
    static CreateRoleLayer* create() { return engine::create<CreateRoleLayer>(); }
    bool init();

    /// The start video is over.
    void PlayCartoonCallBack();
};
