#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Picture;

/// An element of a screen layout: a named, touchable thing in a tree of its own beside the node tree.
///
/// A widget draws through its renderer, a node that sits in its parent's renderer and takes plain nodes too. The
/// renderer's origin is the widget's anchor point, so that is what the positions of children are relative to.
/// Constructors do all the set-up: make a widget with `engine::create<Kind>()`.
class Widget : public Object {
public:
    using Listener = Callback<Widget*>;
    using Children = std::vector<Ref<Widget>>;

    Widget();
    ~Widget() override;
    bool init() { return true; }

    /// The kind of widget, for logs.
    virtual const char* description() const { return "Widget"; }

    // Identity

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// A second number that is free for a screen's use.
    int actionTag() const { return m_actionTag; }
    void setActionTag(int tag) { m_actionTag = tag; }

    // The tree

    Widget* parent() const { return m_parent; }
    /// By z-order, then in order of adding.
    virtual const Children& children() const { return m_children; }
    /// False for null and for a widget that already has a parent.
    virtual bool addChild(Widget* child);
    virtual bool removeChild(Widget* child);
    void removeAllChildren();
    void removeFromParent();
    /// The first descendant of that name, depth first.
    Widget* findByName(std::string_view name) const;
    Widget* findByTag(int tag) const;
    /// Null also when the widget of that name is of another kind.
    template <typename Kind>
    Kind* find(std::string_view name) const {
        return dynamic_cast<Kind*>(findByName(name));
    }

    // Nodes

    Node* renderer() const { return m_renderer.get(); }
    /// The node that shows the widget's own content: the label, the sprite or the text input.
    virtual Node* virtualRenderer() const { return renderer(); }
    /// Adds a plain node to the renderer.
    void addNode(Node* node, int zOrder = 0, int tag = -1);
    void runAction(Ref<Action> action);
    void stopAllActions();

    // Geometry

    Point position() const { return m_renderer->position(); }
    void setPosition(Point position) { m_renderer->setPosition(position); }
    void setScale(float scale) { m_renderer->setScale(scale); }
    void setScaleX(float scale) { m_renderer->setScaleX(scale); }
    void setScaleY(float scale) { m_renderer->setScaleY(scale); }
    void setRotation(float degrees) { m_renderer->setRotation(degrees); }
    int zOrder() const { return m_renderer->zOrder(); }
    void setZOrder(int zOrder);
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor);

    /// The content size while the custom size is ignored, else the custom size.
    Size size() const { return usesCustomSize() ? m_customSize : contentSize(); }
    /// Sets the custom size.
    void setSize(Size size);
    Size customSize() const { return m_customSize; }
    /// The natural size of what is shown.
    virtual Size contentSize() const { return m_customSize; }
    bool ignoresSize() const { return m_ignoresSize; }
    void setIgnoresSize(bool ignore);
    /// The widget's area in the space of its renderer.
    Rect bounds() const;
    /// Where the anchor point is on the screen.
    Point worldPosition() const;
    /// Where the middle of the widget is on the screen.
    Point worldCenter() const;

    // Look

    bool isVisible() const { return m_renderer->isVisible(); }
    void setVisible(bool visible) { m_renderer->setVisible(visible); }
    /// A widget that is not bright has its disabled look, and may still take touches.
    bool isBright() const { return m_bright; }
    void setBright(bool bright);
    /// A focused widget has its pressed look, whatever the finger does.
    bool isFocused() const { return m_focused; }
    void setFocused(bool focused);
    /// Colour and opacity apply to the widget's own look, not to its children.
    Color3 color() const { return m_color; }
    void setColor(Color3 color);
    uint8_t opacity() const { return m_opacity; }
    void setOpacity(uint8_t opacity);
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped);
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped);

    /// Whether what is in the renderer is drawn and touched only within `bounds()`.
    virtual bool isClipping() const { return false; }

    // Touch

    /// A disabled widget keeps touches from itself and from all its descendants.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Whether the widget itself takes touches; at first only controls do. Children decide for themselves.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled, bool includingChildren = false);
    /// Whether a finger is on the widget and lifting it now would be a click.
    bool isPressed() const { return m_pressed; }

    void onPush(Listener listener) { m_onPush = std::move(listener); }
    void onMove(Listener listener) { m_onMove = std::move(listener); }
    /// The click: the finger lifts while the widget is still pressed.
    void onRelease(Listener listener) { m_onRelease = std::move(listener); }
    void onCancel(Listener listener) { m_onCancel = std::move(listener); }

    /// All points of touches are in world coordinates.
    virtual bool hitTest(Point point) const;
    bool isInsideClippingAncestors(Point point) const;
    virtual bool touchBegan(Point point);
    virtual void touchMoved(Point point);
    virtual void touchEnded(Point point);
    virtual void touchCancelled(Point point);
    /// Ends the touch without any event.
    virtual void touchDropped();
    /// Where the latest touch began, and where it was last seen.
    Point touchStart() const { return m_touchStart; }
    Point touchLocation() const { return m_touchLocation; }

    // Time

    /// Switches `update` on. It runs each frame while the widget is in the running scene.
    void setUpdateEnabled(bool enabled);
    virtual void update(float /*seconds*/) {}

protected:
    /// The widget's own nodes take z-orders from here upwards, behind anything that a screen adds.
    static constexpr int kLookZOrder = -1'000'000;
    static constexpr const char* kDefaultFont = "Arial";
    static constexpr float kDefaultFontSize = 20;

    /// Brings the widget's own nodes in line with its size, anchor and colour.
    virtual void refreshLook() {}
    /// Called when the widget has become or ceased to be pressed, focused or bright.
    virtual void refreshState() {}
    /// Sets a field that the look depends on.
    template <class Value>
    void changeLook(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        refreshLook();
    }
    virtual bool usesCustomSize() const { return !m_ignoresSize; }
    bool isHighlighted() const { return m_pressed || m_focused; }
    /// The picture for the present state, or the normal one when that state has none.
    const Picture& pictureForState(const Picture& normal, const Picture& pressed, const Picture& disabled) const;
    /// Gives a text node the widget's anchor, colour, opacity and flips.
    void dress(Node& node) const;

    // A touch is also shown to the touched widget and its ancestors as a drag, which is how containers scroll.

    virtual void dragBegan(Point /*point*/) {}
    /// True when this widget has taken the drag for itself, which cancels the click.
    virtual bool dragMoved(Point /*point*/) { return false; }
    virtual void dragEnded() {}

private:
    void changeState(bool& flag, bool value);
    void insertByZOrder(Ref<Widget> child);
    Widget* dragOwnerFor(Point point);
    /// Gives the ancestor that had taken the drag, if any.
    Ref<Widget> endDrag();

    Ref<Node> m_renderer;
    Widget* m_parent = nullptr;
    Children m_children;
    std::string m_name = "default";
    int m_tag = -1;
    int m_actionTag = 0;

    Point m_anchor{0.5f, 0.5f};
    Size m_customSize;
    Color3 m_color{255, 255, 255};
    uint8_t m_opacity = 255;
    bool m_ignoresSize = true;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_bright = true;
    bool m_focused = false;

    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_pressed = false;
    Point m_touchStart;
    Point m_touchLocation;
    std::vector<Weak<Widget>> m_dragWatchers;
    Weak<Widget> m_dragOwner;
    Listener m_onPush;
    Listener m_onMove;
    Listener m_onRelease;
    Listener m_onCancel;
};

}  // namespace engine
