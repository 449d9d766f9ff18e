#pragma once

#include <optional>

#include "engine/scene/Node.h"

inline constexpr engine::Point kBottomLeft{0, 0};
inline constexpr engine::Point kCenter{0.5f, 0.5f};

/// Lengths and factors closer than this count as equal.
inline constexpr float kEpsilon = 1e-6f;

inline bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= kEpsilon;
}

inline engine::Size limitedTo(engine::Size size, std::optional<engine::Size> maximum) {
    if (!maximum) return size;
    return {std::min(size.width, maximum->width), std::min(size.height, maximum->height)};
}

/// Sets an anchor that counts for the position too, which that of a layer or a menu otherwise does not.
inline void anchorAt(engine::Node& node, engine::Point anchor) {
    node.setIgnoreAnchorForPosition(false);
    node.setAnchor(anchor);
}

inline void centerIn(engine::Node& node, const engine::Rect& rect) {
    anchorAt(node, kCenter);
    node.setPosition(rect.center());
}

/// The last step of every builder: puts the node's anchor at `position`, and adds the node if there is a parent.
/// A null node passes through.
template <class T>
T* placeIn(engine::Node* parent, T* node, engine::Point position, engine::Point anchor = kBottomLeft) {
    if (!node) return nullptr;
    anchorAt(*node, anchor);
    node->setPosition(position);
    if (parent) parent->addChild(node);
    return node;
}

/// The same, for a node that is to fill a rectangle.
template <class T>
T* fitIn(engine::Node* parent, T* node, const engine::Rect& rect) {
    if (node) node->setContentSize(rect.size);
    return placeIn(parent, node, rect.origin);
}
