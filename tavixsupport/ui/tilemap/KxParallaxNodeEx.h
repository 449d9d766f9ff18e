#pragma once

#include "engine/scene/Node.h"

/// Says how one child of a parallax node follows the node's movement.
struct KxPointObject : engine::Object {
    static KxPointObject* pointWithKxPoint(engine::Point ratio, engine::Point offset);

    engine::Point ratio;
    engine::Point offset;
    engine::Node* child = nullptr;

    /// Where the child belongs when the parallax node has moved to `position`.
    engine::Point placeFor(engine::Point position) const {
        return engine::Point{position.x * ratio.x, position.y * ratio.y} + offset;
    }
};

/// Moves each child by its own fraction of the node's movement, so that far things seem to pass more slowly.
class KxParallaxNodeEx : public engine::Node {
public:
    static KxParallaxNodeEx* create() { return engine::create<KxParallaxNodeEx>(); }

    using Node::addChild;
    void addChild(engine::Node* child, int zOrder, engine::Point ratio, engine::Point offset);
    /// Does nothing: every child needs a ratio.
    void addChild(engine::Node*, int, int) override {}
    void removeChild(engine::Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;
    void removeAllChildrenWithCleanup(bool cleanUp) { removeAllChildren(cleanUp); }

    /// The node's position plus those of all its ancestors.
    engine::Point absolutePosition() const;
    void visit() override;

private:
    std::vector<engine::Ref<KxPointObject>> m_parallaxArray;
    engine::Point m_lastPosition{-100, -100};
};
