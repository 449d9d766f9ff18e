#include "Classes/view/activity/cActivityNode.h"

#include "Classes/view/activity/cActivityViewManager.h"

void cActivityNode::onEnter() {
    Node::onEnter();
    if (auto* pages = cActivityViewManager::getInstance(); pages && m_slot) pages->SetActivityNode(*m_slot, this);
}

void cActivityNode::onExit() {
    // During a fade the next scene's page has taken the slot already.
    auto* pages = cActivityViewManager::getInstance();
    if (pages && m_slot && pages->pageIn(*m_slot) == this) pages->CloseActivityNode(*m_slot);
    Node::onExit();
}
