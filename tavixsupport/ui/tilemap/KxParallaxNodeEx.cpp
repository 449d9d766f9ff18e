/*
 * Keeps a list of ratios and offsets beside the node's children and places the children anew
 * before drawing whenever the node or an ancestor has moved.
 */
#include "tavixsupport/ui/tilemap/KxParallaxNodeEx.h"

using engine::Point;

KxPointObject* KxPointObject::pointWithKxPoint(Point ratio, Point offset) {
    const auto object = engine::make<KxPointObject>();
    object->ratio = ratio;
    object->offset = offset;
    return engine::autorelease(object);
}

void KxParallaxNodeEx::addChild(engine::Node* child, int zOrder, Point ratio, Point offset) {
    if (!child || child->parent()) return;
    KxPointObject* entry = KxPointObject::pointWithKxPoint(ratio, offset);
    entry->child = child;
    m_parallaxArray.emplace_back(entry);
    child->setPosition(entry->placeFor(position()));
    Node::addChild(child, zOrder, child->tag());
}

void KxParallaxNodeEx::removeChild(engine::Node* child, bool cleanUp) {
    // An entry holds a bare pointer to its child, so it goes first; otherwise a later visit could
    // move a child that is gone.
    std::erase_if(m_parallaxArray, [&](const auto& entry) { return entry->child == child; });
    Node::removeChild(child, cleanUp);
}

void KxParallaxNodeEx::removeAllChildren(bool cleanUp) {
    m_parallaxArray.clear();
    Node::removeAllChildren(cleanUp);
}

Point KxParallaxNodeEx::absolutePosition() const {
    Point sum;
    for (const Node* node = this; node; node = node->parent()) sum += node->position();
    return sum;
}

void KxParallaxNodeEx::visit() {
    if (const Point now = absolutePosition(); now != m_lastPosition) {
        // A child is placed relative to this node, so the node's own movement is taken off: at x
        // 100 with ratio 0.5 and no offset it gets -50 and appears at 50.
        for (const auto& entry : m_parallaxArray) entry->child->setPosition(entry->placeFor(now) - now);
        m_lastPosition = now;
    }
    Node::visit();
}
