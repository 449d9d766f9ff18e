/*
 * Draws its children between a pushed clip and its removal, the clip being either the content
 * rectangle or the shape drawn by a mask node.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClipNode* ClipNode::create(const Size& size) {
    ClipNode* node = engine::create<ClipNode>();
    node->setContentSize(size);
    return node;
}

ClipNode* ClipNode::createWithMask(Node* mask, float alphaThreshold) {
    ClipNode* node = engine::create<ClipNode>();
    node->setMask(mask, alphaThreshold);
    return node;
}

void ClipNode::setMask(Node* mask, float alphaThreshold) {
    m_mask = mask;
    m_alphaThreshold = alphaThreshold;
}

void ClipNode::visit() {
    if (!isVisible()) return;
    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    // The transform comes before the clip, so mask and rectangle both lie in this node's space.
    applyTransform();
    if (m_mask) {
        renderer.beginMask(m_alphaThreshold);
        m_mask->visit();
        renderer.endMask();
    } else {
        renderer.pushClip({{}, contentSize()});
    }
    drawWithChildren();
    // One pop undoes either branch.
    renderer.popClip();
    renderer.popMatrix();
}

}  // namespace engine
