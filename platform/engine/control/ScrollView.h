#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

/// Hears of every change of a scroll view's content offset.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    /// For subclasses that scale their container; the plain view never does.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

/// A window onto a container that is dragged and flung. Children go into the container, anchored at their bottom left.
class ScrollView : public Layer {
public:
    /// Makes a container when none is given.
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return engine::create<ScrollView, &ScrollView::initWithViewSize>(viewSize, container);
    }
    virtual bool initWithViewSize(Size viewSize, Node* container);

    Node* container() const { return m_container; }
    Size viewSize() const { return m_viewSize; }
    void setViewSize(Size size);
    /// The content size is the container's.
    const Size& contentSize() const override;
    void setContentSize(const Size& size) override;
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    ScrollDirection direction() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Whether the content can be pulled past its ends. On by default, as is clipping.
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool clips() const { return m_clips; }
    void setClips(bool clips) { m_clips = clips; }
    /// Not owned.
    ScrollViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    /// The container's position.
    Point contentOffset() const;
    /// Unanimated, the offset is clamped only when bouncing is off, and the delegate is told at once.
    void setContentOffset(Point offset, bool animated = false);
    /// The view size less the content size.
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// How far a fling may carry the container when bouncing.
    Point minInset() const;
    Point maxInset() const;

    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    void visit() override;

protected:
    bool holds(const Touch* touch) const;
    /// Forgets a held touch; with the last one the drag is over.
    void dropTouch(const Touch* touch);
    /// `step` without the axes that do not scroll.
    Point alongDirection(Point step) const;
    /// The nearest offset that shows no gap on the axes that scroll.
    Point restingOffset() const;

    Touches m_touches;
    /// The first touch's last place in the view's space.
    Point m_touchPoint;
    /// The last step of a drag, which is the speed of the fling.
    Point m_scrollDistance;
    bool m_dragging = false;
    bool m_touchMoved = false;

private:
    void moveContainer(Point offset);
    void dropAllTouches();
    void settle();
    void decelerate();
    void glide(float dt);

    Ref<Node> m_container;
    Size m_viewSize;
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    Point m_glideTarget;
    float m_glideTimeLeft = 0;
    bool m_bounces = true;
    bool m_clips = true;
};

}  // namespace engine
