#pragma once

#include "engine/core/Ref.h"

/// Base of the feature logic that holds on to the pages it opens, and lets go of each once it has left the screen.
class cBaseLogic : public engine::Object {
public:
    cBaseLogic();

    /// Runs every frame.
    virtual void update(float seconds);
    /// Lets go of every page.
    virtual bool ClearView() { return true; }
    /// Lets go of the pages that have no parent.
    virtual bool ClearUselessView() { return true; }

protected:
    template <class... Views>
    static void dropIfDetached(engine::Ref<Views>&... views) {
        ((views && !views->parent() ? views.reset() : void()), ...);
    }
};
