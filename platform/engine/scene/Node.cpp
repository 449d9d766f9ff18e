/*
 * Implements the scene graph: placement, the tree, entering and leaving a scene, and drawing.
 * Setters only mark the transform or child order as stale, and the next reader rebuilds it. Adding
 * or removing a child goes through enterChild and exitChild, which keep its running state in line
 * with its parent's. Those calls run handlers that may change the tree again, so the code holds
 * references and looks at the parent again after each one. Timers and actions live in shared
 * managers, keyed by node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Rect united(const Rect& one, const Rect& other) {
    const float left = std::min(one.minX(), other.minX());
    const float bottom = std::min(one.minY(), other.minY());
    return {left, bottom, std::max(one.maxX(), other.maxX()) - left, std::max(one.maxY(), other.maxY()) - bottom};
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// One counter serves all nodes, so no two arrivals are equal and a later one is always greater.
uint64_t nextArrival() {
    static uint64_t count = 0;
    return ++count;
}

}  // namespace

Node::~Node() {
    // Others may still hold references to the children, whose plain parent pointers would
    // otherwise dangle.
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
}

/// Handlers may add, move and remove children meanwhile: this visits those that were here and still are.
template <class Function>
void Node::forEachChild(Function function) {
    // A handler may release the last other reference to this node in the middle of the loop.
    const Ref<Node> keepAlive = this;
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this) function(*child);
    }
}

void Node::setPosition(const Point& position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchor(const Point& anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoresAnchorForPosition = ignore;
    m_transformStale = true;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
    m_transformStale = true;
}

void Node::setRotation(float x, float y) {
    m_rotationX = x;
    m_rotationY = y;
    m_transformStale = true;
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    // A node without a parent needs no mark, since addChild marks the list itself.
    if (m_parent) m_parent->m_childrenUnsorted = true;
}

const Affine& Node::toParentTransform() const {
    // Reading the flag also clears it, so several setters in a row cost a single rebuild.
    if (!std::exchange(m_transformStale, false)) return m_transform;

    // Negated because rotation is clockwise while sine and cosine turn anticlockwise: at 90
    // degrees the horizontal axis becomes (0, -1), pointing down.
    const float turnX = -m_rotationX * kRadiansPerDegree;
    const float turnY = -m_rotationY * kRadiansPerDegree;
    m_transform = {std::cos(turnY) * m_scaleX, std::sin(turnY) * m_scaleX, -std::sin(turnX) * m_scaleY,
                   std::cos(turnX) * m_scaleY};
    const Point pivot = anchorInPoints();
    // Picks the translation that puts the pivot on the position. With size 100 by 50, anchor 0.5,
    // scale 2 and position (200, 100), the pivot (50, 25) scales to (100, 50), so the shift is
    // (100, 50).
    const Point shift = (m_ignoresAnchorForPosition ? m_position + pivot : m_position) - m_transform.apply(pivot);
    m_transform.tx = shift.x;
    m_transform.ty = shift.y;
    return m_transform;
}

Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect{{}, m_contentSize});
}

Rect Node::worldBoundingBox() const {
    return toWorldTransform().apply(Rect{{}, m_contentSize});
}

Node* Node::childByTag(int tag) const {
    for (const Ref<Node>& child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return m_parent && (m_parent == ancestor || m_parent->isDescendantOf(ancestor));
}

void Node::addChild(Node* child) {
    if (verify(child)) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (verify(child)) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // Refuses null, the node itself and its own ancestors, which would close the tree into a loop.
    if (!verify(child && child != this && !isDescendantOf(child))) return;
    // The old parent's list may hold the only reference, and detaching erases it.
    const Ref<Node> keepAlive = child;
    // A move does not clean up, so the child's timers and actions survive it.
    if (child->m_parent) child->m_parent->detach(*child, false);

    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    // A child added again gets a new number and so draws after its siblings of equal z-order.
    child->m_arrival = nextArrival();
    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    // Comes last, because onEnter may look at the parent or even remove the child.
    enterChild(*child);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && child->m_parent == this) detach(*child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { detach(child, cleanUp); });
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

void Node::detach(Node& child, bool cleanUp) {
    const Ref<Node> keepSelf = this;
    const Ref<Node> keepChild = &child;
    // The child exits while still linked, so its handlers can still reach the parent.
    exitChild(child);
    if (child.m_parent == this && cleanUp) child.cleanUp();
    // Its exit may have moved it elsewhere.
    if (child.m_parent != this) return;
    child.m_parent = nullptr;
    std::erase_if(m_children, [&](const Ref<Node>& other) { return other.get() == &child; });
}

void Node::enterChild(Node& child) {
    // Under a parent that is not running nothing happens yet; the parent's own onEnter brings its
    // children in.
    if (!m_running || child.m_running) return;
    const Ref<Node> keepAlive = this;
    child.onEnter();
    if (!child.m_parent || !child.m_parent->m_running) {
        exitChild(child);  // It left the scene before its entry was complete.
    } else if (m_enterFinished && child.m_running && !child.m_enterFinished) {
        // Sent here only if this node has already finished entering; otherwise the child gets it
        // from this node's own onEnterFinished.
        child.onEnterFinished();
    }
}

void Node::exitChild(Node& child) {
    if (!child.m_running || child.m_exiting) return;
    // Guards against a second exit when onExit itself removes the child: the inner detach skips
    // the exit and unlinks, and the outer one then finds the parent changed and stops.
    child.m_exiting = true;
    child.onExit();
    child.m_exiting = false;
    // One that moved while it still counted as running has yet to enter its new place.
    if (child.m_parent && child.m_parent != this) child.m_parent->enterChild(child);
}

void Node::onEnter() {
    // Set before the children are visited, since enterChild does nothing under a parent that is
    // not running.
    m_running = true;
    Scheduler::instance().resume(this);
    forEachChild([this](Node& child) { enterChild(child); });
}

void Node::onEnterFinished() {
    // Stays false if the node has left the scene in the meantime.
    m_enterFinished = m_running;
    forEachChild([](Node& child) {
        if (child.m_running && !child.m_enterFinished) child.onEnterFinished();
    });
}

void Node::onExit() {
    m_running = false;
    m_enterFinished = false;
    Scheduler::instance().pause(this);
    forEachChild([this](Node& child) { exitChild(child); });
}

void Node::cleanUp() {
    const Ref<Node> keepAlive = this;
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanUp(); });
}

void Node::visit() {
    if (!m_visible) return;
    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    applyTransform();
    drawWithChildren();
    renderer.popMatrix();
}

void Node::applyTransform() const {
    Renderer::instance().multiplyMatrix(toParentTransform());
}

void Node::sortChildren() {
    if (!std::exchange(m_childrenUnsorted, false)) return;
    // std::sort does not keep equal elements in order, so arrival breaks the ties between
    // z-orders.
    std::sort(m_children.begin(), m_children.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return std::pair(a->m_zOrder, a->m_arrival) < std::pair(b->m_zOrder, b->m_arrival);
    });
}

std::optional<Rect> Node::reach() const {
    std::optional<Rect> area = drawnArea();
    for (const Ref<Node>& child : m_children) {
        // One part without bounds leaves the whole without bounds, so the remaining children
        // cannot matter.
        if (!area) break;
        if (!child->m_visible) continue;
        const std::optional<Rect> inner = child->reach();
        area = inner ? std::optional(united(*area, *inner)) : std::nullopt;
    }
    // Children report in this node's space; only the finished union is taken to the parent's.
    if (area) area = toParentTransform().apply(*area);
    return area;
}

void Node::drawWithChildren() {
    sortChildren();
    // Room for the strokes, shadows and marks that hang over a box.
    constexpr float kOverhang = 32;
    std::optional<Rect> view = Renderer::instance().cullingArea();
    if (view)
        view = Rect{view->minX() - kOverhang, view->minY() - kOverhang, view->size.width + 2 * kOverhang,
                    view->size.height + 2 * kOverhang};
    const auto visitIfSeen = [&view](Node& child) {
        if (view) {
            const std::optional<Rect> area = child.reach();
            // A child without bounds is always visited, as it might draw inside the view.
            if (area && !area->intersects(*view)) return;
        }
        child.visit();
    };
    // One index runs through both loops: with z-orders -2, -1, 0 and 3, two children are drawn
    // below this node's content and two above it.
    size_t next = 0;
    while (next < m_children.size() && m_children[next]->m_zOrder < 0) visitIfSeen(*m_children[next++]);
    draw();
    while (next < m_children.size()) visitIfSeen(*m_children[next++]);
}

void Node::scheduleUpdate() {
    schedule({this, &Node::update});
}

void Node::unscheduleUpdate() {
    unschedule({this, &Node::update});
}

void Node::schedule(const Callback<float>& callback, float interval) {
    // Pausing and clean-up find a timer by its target.
    verify(callback.targetId() == this);
    // A timer set before the node enters starts out paused, and the resume in onEnter sets it
    // going.
    Scheduler::instance().schedule(callback, interval, !m_running);
}

void Node::scheduleOnce(const Callback<float>& callback, float delay) {
    verify(callback.targetId() == this);
    Scheduler::instance().scheduleOnce(callback, delay, !m_running);
}

void Node::unschedule(const Callback<float>& callback) {
    Scheduler::instance().unschedule(callback);
}

void Node::unscheduleAll() {
    Scheduler::instance().unscheduleAll(this);
}

Action* Node::runAction(const Ref<Action>& action) {
    return ActionManager::instance().run(action, this);
}

// Goes by the action alone; unlike the calls by tag, it does not pass this node along.
void Node::stopAction(const Action* action) {
    ActionManager::instance().stop(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::instance().stopByTag(this, tag);
}

void Node::stopAllActions() {
    ActionManager::instance().stopAll(this);
}

Action* Node::actionByTag(int tag) const {
    return ActionManager::instance().findByTag(this, tag);
}

int Node::runningActionCount() const {
    return static_cast<int>(ActionManager::instance().runningCount(this));
}

}  // namespace engine
