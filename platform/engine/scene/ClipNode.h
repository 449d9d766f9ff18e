#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only within its content rectangle or, given a mask node, only where that would draw.
class ClipNode : public Node {
public:
    static ClipNode* create(const Size& size);
    /// The mask is placed in this node's space, and counts where its alpha exceeds the threshold.
    static ClipNode* createWithMask(Node* mask, float alphaThreshold = 0);

    Node* mask() const { return m_mask.get(); }
    void setMask(Node* mask, float alphaThreshold = 0);

    void visit() override;

private:
    Ref<Node> m_mask;
    float m_alphaThreshold = 0;
};

}  // namespace engine
