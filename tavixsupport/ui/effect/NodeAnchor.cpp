/*
 * Works out where points of a node's box lie from its content size, a scale and a table of offsets
 * from the centre. The step from one anchor to another is added to a known point; callers that
 * know only the node's position first go from there to the bottom left corner. The node's rotation
 * plays no part.
 */
#include "tavixsupport/ui/effect/NodeAnchor.h"

#include "engine/scene/Node.h"

using engine::Node;
using engine::Point;

namespace {

/// From the centre, in units of the node's size.
constexpr AnchorPoints kOffsets{
    {{-0.5, 0.5}, {-0.5, 0}, {-0.5, -0.5}, {0, 0.5}, {0, 0}, {0, -0.5}, {0.5, 0.5}, {0.5, 0}, {0.5, -0.5}}};
constexpr Point kUnscaled{1, 1};

bool isAnchor(enNodeAnchor anchor) {
    return anchor <= enNodeAnchor::BottomRight;
}

Point scaleOf(const Node* node) {
    return {node->scaleX(), node->scaleY()};
}

Point between(const Node* node, Point scale, Point point, enNodeAnchor from, enNodeAnchor to) {
    if (!isAnchor(from) || !isAnchor(to)) return node->position();
    // The enum value is the index, so the table must keep the enum's order. On a 100 by 40 node
    // BottomLeft to Centre is (0.5, 0.5), which moves the point by (50, 20), or by (100, 40) at
    // scale 2.
    const Point way = kOffsets[static_cast<size_t>(to)] - kOffsets[static_cast<size_t>(from)];
    return point + Point{way.x * node->contentSize().width * scale.x, way.y * node->contentSize().height * scale.y};
}

Point fromPosition(const Node* node, Point scale, Point position, enNodeAnchor to) {
    if (!isAnchor(to)) return position;
    const Point anchor = node->anchorInPoints();
    // The position marks the node's own anchor point, so taking that offset away leads to the
    // bottom left corner.
    return between(node, scale, position - Point{anchor.x * scale.x, anchor.y * scale.y}, enNodeAnchor::BottomLeft, to);
}

}  // namespace

Point GetNodeOffsetPointNoScale(const Node* node, Point point, enNodeAnchor from, enNodeAnchor to) {
    return between(node, kUnscaled, point, from, to);
}

Point GetNodeOffsetPointNoScale(const Node* node, Point position, enNodeAnchor to) {
    return fromPosition(node, kUnscaled, position, to);
}

void GetNodeOffsetPointNoScale(const Node* node, Point point, enNodeAnchor anchor, AnchorPoints& points) {
    if (!isAnchor(anchor)) return;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = between(node, kUnscaled, point, anchor, static_cast<enNodeAnchor>(i));
}

Point GetNodeOffsetPoint(const Node* node, Point point, enNodeAnchor from, enNodeAnchor to) {
    return between(node, scaleOf(node), point, from, to);
}

Point GetNodeOffsetPoint(const Node* node, Point position, enNodeAnchor to) {
    return fromPosition(node, scaleOf(node), position, to);
}
