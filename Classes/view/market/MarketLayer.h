#pragma once

#include "engine/scene/Layer.h"

/// The market screen, which holds all of the market's pages.
class MarketLayer : public engine::Layer {
public:
    static MarketLayer* create() { return engine::create<MarketLayer>(); }
    bool init();
};
