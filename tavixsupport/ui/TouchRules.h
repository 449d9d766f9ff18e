#pragma once

#include "engine/scene/Node.h"

// The touch rules that the kit's layers and views share. Points are in world space.

/// A finger that lifts 20 points or more from where it landed has slid, not tapped.
inline bool isTap(engine::Point pressed, engine::Point released) {
    constexpr float kSlideDistance = 20;
    return pressed.distanceTo(released) < kSlideDistance;
}

/// Tested in the space of the node's parent, or in its own when it has none.
inline bool isInsideBox(const engine::Node& node, engine::Point point) {
    const engine::Node& space = node.parent() ? *node.parent() : node;
    return node.boundingBox().contains(space.toNodeSpace(point));
}
