#pragma once

#include "engine/scene/Node.h"

/// The tutorial step that shows what a golden chest may hold.
class cNewbieGuideGoldBox : public engine::Node {
public:
    static cNewbieGuideGoldBox* CreateNode() { return engine::create<cNewbieGuideGoldBox>(); }
    bool init();
    void onClose();
};
