#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Swells a node a little while it is pressed, and gives it its own scale back afterwards.
class PressZoom {
public:
    void setPressed(Node& node, bool pressed);

private:
    Point m_restingScale{1, 1};
    bool m_pressed = false;
};

}  // namespace engine
