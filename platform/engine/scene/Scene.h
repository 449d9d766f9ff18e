#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The window-sized root of what the director shows.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    Scene();
};

}  // namespace engine
