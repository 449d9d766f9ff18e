#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Nine points of a node's box. Any larger value means "no anchor".
enum class enNodeAnchor : uint16_t {
    TopLeft,
    MiddleLeft,
    BottomLeft,
    TopCentre,
    Centre,
    BottomCentre,
    TopRight,
    MiddleRight,
    BottomRight,
};

using AnchorPoints = std::array<engine::Point, 9>;

/// Where the anchor `to` lies when the anchor `from` is at `point`; the node's position when either is no anchor.
engine::Point GetNodeOffsetPointNoScale(const engine::Node* node, engine::Point point, enNodeAnchor from,
                                        enNodeAnchor to);
/// Where the anchor `to` lies when the node's position is `position`; `position` itself for no anchor.
engine::Point GetNodeOffsetPointNoScale(const engine::Node* node, engine::Point position, enNodeAnchor to);
/// Where all nine anchors lie when `anchor` is at `point`; `points` is left alone for no anchor.
void GetNodeOffsetPointNoScale(const engine::Node* node, engine::Point point, enNodeAnchor anchor,
                               AnchorPoints& points);

/// The same for the node's box as scaled.
engine::Point GetNodeOffsetPoint(const engine::Node* node, engine::Point point, enNodeAnchor from, enNodeAnchor to);
engine::Point GetNodeOffsetPoint(const engine::Node* node, engine::Point position, enNodeAnchor to);
