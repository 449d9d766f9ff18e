#pragma once

#include "engine/scene/Node.h"

// The touch rules that the kit's layers and views share. Points are in world space.

inline constexpr float kSlideDistance = 20;

/// Hears of every accepted press on a control, with the number of the sound that suits it.
using PressHook = bool (*)(unsigned soundId);

/// A finger that lifts 20 points or more from where it landed has slid, not tapped.
inline bool isTap(engine::Point pressed, engine::Point released) {
    return pressed.distanceTo(released) < kSlideDistance;
}

/// The looser test of lists and pages, which measure a slide on each axis by itself.
inline bool leavesTapSquare(engine::Point slide) {
    return std::abs(slide.x) > kSlideDistance || std::abs(slide.y) > kSlideDistance;
}

/// Tested in the space of the node's parent, or in its own when it has none.
inline bool isInsideBox(const engine::Node& node, engine::Point point) {
    const engine::Node& space = node.parent() ? *node.parent() : node;
    return node.boundingBox().contains(space.toNodeSpace(point));
}
