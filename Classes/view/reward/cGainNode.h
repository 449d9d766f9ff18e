#pragma once

#include "engine/scene/Node.h"

/// Base of the reward popups, each of which closes with OK and lets the queue go on.
class cGainNode : public engine::Node {
public:
    void onSure();
};
