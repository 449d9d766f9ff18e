#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Affine.h"

namespace engine {

class Action;

/// An element of the scene graph: a place, a size, children, timers and actions. The origin is the bottom left.
///
/// Constructors do the engine's own set-up, so a subclass may give `init` any arguments and need not chain to this one.
class Node : public Object {
public:
    static constexpr int kDefaultTag = -1;

    static Node* create() { return engine::create<Node>(); }
    ~Node() override;
    bool init() { return true; }

    // Placement

    const Point& position() const { return m_position; }
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(Point{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Point{m_position.x, y}); }

    /// The point, as a fraction of the content size, that sits at the position and stays put under scale and rotation.
    const Point& anchor() const { return m_anchor; }
    void setAnchor(const Point& anchor);
    Point anchorInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
    /// When set, the position is that of the bottom left corner whatever the anchor.
    bool ignoresAnchorForPosition() const { return m_ignoresAnchorForPosition; }
    void setIgnoreAnchorForPosition(bool ignore);

    virtual const Size& contentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size);

    float scale() const { return m_scaleX; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scaleY); }
    void setScaleY(float y) { setScale(m_scaleX, y); }

    /// Degrees, clockwise. The X rotation turns the vertical axis, the Y rotation the horizontal one.
    float rotation() const { return m_rotationX; }
    float rotationX() const { return m_rotationX; }
    float rotationY() const { return m_rotationY; }
    void setRotation(float degrees) { setRotation(degrees, degrees); }
    void setRotation(float x, float y);
    void setRotationX(float x) { setRotation(x, m_rotationY); }
    void setRotationY(float y) { setRotation(m_rotationX, y); }

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* userData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

    // Spaces

    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    Point toWorldSpace(const Point& local) const { return toWorldTransform().apply(local); }
    Point toNodeSpace(const Point& world) const { return toWorldTransform().inverse().apply(world); }
    /// The box around the content in the parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // Tree

    Node* parent() const { return m_parent; }
    /// In drawing order as of the last `sortChildren`; newer children follow. Copy it before adding or removing.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    bool isDescendantOf(const Node* ancestor) const;

    /// The short forms keep the child's own z-order and tag. Override the long form, with `using Node::addChild`.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Clean-up stops the timers and actions of the child and its descendants; without it they only pause.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    // Life in a scene

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    /// Follows `onEnter`: at once, or when the fade that brings the scene in has ended.
    virtual void onEnterFinished();
    virtual void onExit();
    virtual void cleanUp();

    // Drawing

    /// Draws this node and its children. An override can wrap this one, or be put together from the steps below.
    virtual void visit();
    /// Draws the node's own content, in its own space.
    virtual void draw() {}
    /// The box in its own space around what `draw` puts down, its content's by default; none where it may draw
    /// anywhere.
    virtual std::optional<Rect> drawnArea() const { return Rect{{}, m_contentSize}; }
    /// The box in the parent's space around what this node and its visible descendants draw; none where one of them
    /// may draw anywhere. Strokes and shadows that hang over a label's box are not counted.
    std::optional<Rect> reach() const;
    /// Multiplies the renderer's current matrix by this node's transform.
    void applyTransform() const;
    void sortChildren();
    /// Children with a negative z-order, then `draw`, then the other children: while the renderer culls, only those
    /// whose reach meets the visible area.
    void drawWithChildren();
    /// The colour and opacity by which this node's colourable children multiply their own.
    virtual Color4 tintForChildren() const { return {255, 255, 255, 255}; }

    // Timers: they run only while the node is in the running scene.

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// Calls `{this, &Foo::tick}` every `interval` seconds, or every frame. Scheduling it again sets the interval.
    void schedule(const Callback<float>& callback, float interval = 0);
    void scheduleOnce(const Callback<float>& callback, float delay = 0);
    void unschedule(const Callback<float>& callback);
    void unscheduleAll();

    // Actions

    Action* runAction(const Ref<Action>& action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

private:
    void enterChild(Node& child);
    void exitChild(Node& child);
    void detach(Node& child, bool cleanUp);
    template <class Function>
    void forEachChild(Function function);

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotationX = 0;
    float m_rotationY = 0;
    mutable Affine m_transform;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    uint64_t m_arrival = 0;
    int m_zOrder = 0;
    int m_tag = kDefaultTag;
    void* m_userData = nullptr;

    mutable bool m_transformStale = false;
    bool m_childrenUnsorted = false;
    bool m_ignoresAnchorForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_enterFinished = false;
    bool m_exiting = false;
};

}  // namespace engine
