/*
 * Keeps a tree of widgets in step with a parallel tree of renderer nodes, and turns touches into
 * presses, clicks and drags. Setters store a field and refresh the look or state only when the
 * value really changes. A touch runs from touchBegan through touchMoved to touchEnded,
 * touchCancelled or touchDropped, and the last three all finish in endDrag. During it, the touched
 * widget and its ancestors are offered the drag, and the first to accept it owns it.
 */
#include "engine/widget/Widget.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/widget/Picture.h"
#include "engine/widget/WidgetRenderer.h"

namespace engine {

Widget::Widget() : m_renderer(make<WidgetRenderer>(*this)) {}

Widget::~Widget() {
    // A child that outlives this widget must be free to join another.
    for (const Ref<Widget>& child : m_children) {
        child->m_parent = nullptr;
        child->m_renderer->removeFromParent();
    }
}

bool Widget::addChild(Widget* child) {
    if (!child || child == this || child->m_parent) return false;
    child->m_parent = this;
    insertByZOrder(child);
    m_renderer->addChild(child->renderer(), child->zOrder());
    return true;
}

void Widget::insertByZOrder(Ref<Widget> child) {
    const auto drawsBefore = [](const Ref<Widget>& a, const Ref<Widget>& b) { return a->zOrder() < b->zOrder(); };
    // The upper bound puts a newcomer after its equals: with z-orders 0, 0, 5, another 0 goes in
    // at index 2.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore), child);
}

bool Widget::removeChild(Widget* child) {
    if (!child || child->m_parent != this) return false;
    // Screens go on reading a widget that they have just taken out, or put it somewhere else.
    keepForFrame(child);
    child->m_parent = nullptr;
    std::erase(m_children, child);
    child->m_renderer->removeFromParent();
    return true;
}

void Widget::removeAllChildren() {
    // Walks a copy, because removeChild erases from the list being read. Both calls are virtual,
    // so a widget that keeps its children in an inner container empties that container.
    for (const Ref<Widget>& child : Children(children())) removeChild(child);
}

void Widget::removeFromParent() {
    if (m_parent) m_parent->removeChild(this);
}

template <class Predicate>
static Widget* findDescendant(const Widget& widget, const Predicate& matches) {
    for (const Ref<Widget>& child : widget.children()) {
        // A child is tested before its own subtree, and the widget the search starts from is not
        // tested at all.
        if (matches(*child)) return child;
        if (Widget* found = findDescendant(*child, matches)) return found;
    }
    return nullptr;
}

Widget* Widget::findByName(std::string_view name) const {
    return findDescendant(*this, [name](const Widget& widget) { return widget.name() == name; });
}

Widget* Widget::findByTag(int tag) const {
    return findDescendant(*this, [tag](const Widget& widget) { return widget.tag() == tag; });
}

void Widget::addNode(Node* node, int zOrder, int tag) {
    if (node) m_renderer->addChild(node, zOrder, tag);
}

void Widget::runAction(Ref<Action> action) {
    m_renderer->runAction(action);
}

void Widget::stopAllActions() {
    m_renderer->stopAllActions();
}

void Widget::setZOrder(int zOrder) {
    // The renderer holds the z-order that insertByZOrder compares, so it must change before the
    // widget is put back in the list.
    m_renderer->setZOrder(zOrder);
    if (!m_parent) return;
    // The parent's list may hold the last reference, and erasing it would otherwise destroy the
    // widget halfway through.
    const Ref<Widget> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertByZOrder(self);
}

void Widget::setAnchor(Point anchor) {
    changeLook(m_anchor, anchor);
}

void Widget::setSize(Size size) {
    changeLook(m_customSize, size);
}

void Widget::setIgnoresSize(bool ignore) {
    changeLook(m_ignoresSize, ignore);
}

Rect Widget::bounds() const {
    const Size extent = size();
    // With the anchor at 0.5, 0.5 and a size of 200 by 100, the area starts at -100, -50.
    return {{-m_anchor.x * extent.width, -m_anchor.y * extent.height}, extent};
}

Point Widget::worldPosition() const {
    return m_renderer->toWorldSpace({});
}

Point Widget::worldCenter() const {
    return m_renderer->toWorldSpace(bounds().center());
}

void Widget::changeState(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) refreshState();
}

void Widget::setBright(bool bright) {
    changeState(m_bright, bright);
}

void Widget::setFocused(bool focused) {
    changeState(m_focused, focused);
}

void Widget::setColor(Color3 color) {
    changeLook(m_color, color);
}

void Widget::setOpacity(uint8_t opacity) {
    changeLook(m_opacity, opacity);
}

void Widget::setFlippedX(bool flipped) {
    changeLook(m_flippedX, flipped);
}

void Widget::setFlippedY(bool flipped) {
    changeLook(m_flippedY, flipped);
}

const Picture& Widget::pictureForState(const Picture& normal, const Picture& pressed, const Picture& disabled) const {
    // Not being bright outranks being pressed or focused.
    const Picture& wanted = !m_bright ? disabled : isHighlighted() ? pressed : normal;
    return wanted.node() ? wanted : normal;
}

void Widget::dress(Node& node) const {
    // Mirroring turns about the anchor, so the mirrored anchor keeps the text where it was.
    node.setAnchor({m_flippedX ? 1 - m_anchor.x : m_anchor.x, m_flippedY ? 1 - m_anchor.y : m_anchor.y});
    node.setScale(m_flippedX ? -1.f : 1.f, m_flippedY ? -1.f : 1.f);
    // Nodes that are not Colorable still get the anchor and the flips.
    if (auto* tinted = dynamic_cast<Colorable*>(&node)) {
        tinted->setColor(m_color);
        tinted->setOpacity(m_opacity);
    }
}

void Widget::setTouchEnabled(bool enabled, bool includingChildren) {
    m_touchEnabled = enabled;
    if (!includingChildren) return;
    for (const Ref<Widget>& child : children()) child->setTouchEnabled(enabled, true);
}

bool Widget::hitTest(Point point) const {
    return bounds().contains(m_renderer->toNodeSpace(point));
}

bool Widget::isInsideClippingAncestors(Point point) const {
    for (const Widget* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        // Ancestors that do not clip are passed over, so a child may be touched where it sticks
        // out of them.
        if (ancestor->isClipping() && !ancestor->hitTest(point)) return false;
    }
    return true;
}

bool Widget::touchBegan(Point point) {
    m_touchStart = m_touchLocation = point;
    changeState(m_pressed, true);
    for (Widget* watcher = this; watcher; watcher = watcher->m_parent) {
        // Watchers are stored from the touched widget outwards, which is the order in which they
        // are later offered the drag. They are weak, so one destroyed during the touch is simply
        // skipped.
        m_dragWatchers.emplace_back(watcher);
        watcher->dragBegan(point);
    }
    m_onPush(this);
    return true;
}

void Widget::touchMoved(Point point) {
    m_touchLocation = point;
    const Ref<Widget> owner = dragOwnerFor(point);
    const bool takenByAncestor = owner && owner != this;
    // Sliding off the widget releases it and sliding back presses it again, until an ancestor
    // takes the drag. A widget that owns its own drag, such as a slider, can stay pressed.
    changeState(m_pressed, !takenByAncestor && hitTest(point));
    m_onMove(this);
    if (takenByAncestor) owner->m_onMove(owner);
}

/// The innermost widget that wants the drag keeps it to the end.
Widget* Widget::dragOwnerFor(Point point) {
    if (const Ref<Widget> owner = m_dragOwner.lock()) {
        owner->dragMoved(point);
        // Read again instead of returning the local reference, since a listener called by
        // dragMoved may have ended the touch and cleared the owner.
        return m_dragOwner;
    }
    // Loops over a copy, because a listener that ends the touch empties the member list.
    for (const Weak<Widget>& watcher : std::vector(m_dragWatchers)) {
        const Ref<Widget> candidate = watcher.lock();
        if (candidate && candidate->dragMoved(point)) {
            m_dragOwner = candidate;
            break;
        }
    }
    return m_dragOwner;
}

void Widget::touchEnded(Point point) {
    // The finger has left the widget or an ancestor has taken the drag, so lifting it counts as a
    // cancel and not a click.
    if (!m_pressed) {
        Widget::touchCancelled(point);
        return;
    }
    m_touchLocation = point;
    // Runs before the listener, which therefore sees a widget that is no longer pressed and a drag
    // that is over.
    endDrag();
    m_onRelease(this);
}

void Widget::touchCancelled(Point point) {
    m_touchLocation = point;
    const Ref<Widget> scroller = endDrag();
    m_onCancel(this);
    if (scroller) scroller->m_onCancel(scroller);
}

void Widget::touchDropped() {
    endDrag();
}

Ref<Widget> Widget::endDrag() {
    changeState(m_pressed, false);
    // Owner and watchers are taken out of their members first, so a nested call from dragEnded
    // finds nothing left to end.
    const Ref<Widget> owner = std::exchange(m_dragOwner, nullptr).lock();
    for (const Weak<Widget>& watcher : std::exchange(m_dragWatchers, {})) {
        if (const Ref<Widget> widget = watcher.lock()) widget->dragEnded();
    }
    // Gives null when the widget owned the drag itself, which keeps touchCancelled from calling
    // its cancel listener twice.
    return owner == this ? nullptr : owner;
}

void Widget::setUpdateEnabled(bool enabled) {
    // The cast holds because the constructor always makes the renderer a WidgetRenderer.
    static_cast<WidgetRenderer&>(*m_renderer).setUpdatesWidget(enabled);
}

}  // namespace engine
