#pragma once

#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The page shown while a map loads: a picture, changing tips and, after a while, a way back.
class cLoadFullScreenNode : public engine::Node {
public:
    /// Null when the tips or the layout cannot be loaded.
    static cLoadFullScreenNode* Create() { return engine::create<cLoadFullScreenNode>(); }
    bool init();

private:
    void showRandomTip();
    void goBack();

    LayoutBinder m_layout;
};
