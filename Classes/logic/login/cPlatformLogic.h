#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}
class cPlatformNode;

/// Owns the one node that stands for the store's floating icon, and moves it from scene to scene.
class cPlatformLogic {
public:
    static cPlatformLogic* GetInstance();

    bool AddViewToNode(engine::Node* parent);
    bool AddEvent(const std::string& image, const std::string& pressedImage, int tag, void* userData);
    /// Dismisses the icon, while the host is still there to hear of it.
    void ReleaseView();

private:
    cPlatformNode* node();

    engine::Ref<cPlatformNode> m_node;
};
