/*
 * Creates the icon's node on first use and carries that one node from parent to parent with its
 * position kept. AddViewToNode and AddEvent both go through node(), so either may come first, and
 * both answer false when no node could be made.
 */
#include "Classes/logic/login/cPlatformLogic.h"

#include "Classes/view/login/cPlatformNode.h"
#include "engine/core/Immortal.h"

namespace {

constexpr int kIconZOrder = 10;

}  // namespace

cPlatformLogic* cPlatformLogic::GetInstance() {
    return &engine::renewable<cPlatformLogic>();
}

bool cPlatformLogic::AddViewToNode(engine::Node* parent) {
    if (!parent || !node()) return false;
    if (m_node->parent() == parent) return true;
    m_node->removeFromParent(/*cleanUp=*/false);
    // A letterboxed scene shifts what is added to it; the node keeps its place in the window.
    const engine::Point position = m_node->position();
    parent->addChild(m_node, kIconZOrder);
    m_node->setPosition(position);
    return true;
}

bool cPlatformLogic::AddEvent(const std::string& image, const std::string& pressedImage, int tag, void* userData) {
    return node() && m_node->AddEvent(image, pressedImage, tag, userData);
}

void cPlatformLogic::ReleaseView() {
    // m_node is emptied before the removal, while the local reference keeps the node alive until
    // the call returns; node() makes a new one when next asked.
    if (const auto view = std::move(m_node)) view->removeFromParent();
}

cPlatformNode* cPlatformLogic::node() {
    if (!m_node) m_node = cPlatformNode::Create();
    return m_node;
}
