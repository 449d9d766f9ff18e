#pragma once

#include "engine/input/Touch.h"
#include "tavixsupport/ui/TouchRules.h"

/// Limits a control's touches to the box of one of its ancestors, such as the list that it scrolls in.
class TouchClip {
public:
    void setNode(engine::Node* node) { m_node = node; }
    void forget() { m_node.reset(); }
    void forgetUnlessAncestorOf(const engine::Node& control) {
        if (m_node && !control.isDescendantOf(m_node)) forget();
    }

    /// Without a node every touch is admitted.
    bool admits(const engine::Touch& touch) const { return !m_node || isInsideBox(*m_node.get(), touch.location()); }

private:
    engine::Weak<engine::Node> m_node;
};
