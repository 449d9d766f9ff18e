#pragma once

#include "engine/scene/Layer.h"

/// The warehouse screen. Whoever opens it provides the way out.
class WarehouseLayer : public engine::Layer {
public:
    static WarehouseLayer* create() { return engine::create<WarehouseLayer>(); }
    bool init();
};
