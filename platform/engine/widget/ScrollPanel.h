#pragma once

#include "engine/widget/Panel.h"

namespace engine {

/// The scroll view of layouts: a clipping panel whose children live in a larger container that the finger drags and
/// flings. Content lower than the view stays at the top.
class ScrollPanel : public Panel {
public:
    /// The numbers are those of layout files.
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

    ScrollPanel();
    const char* description() const override { return "ScrollView"; }

    /// These act on the container, which is the parent of what is added.
    const Children& children() const override { return m_container->children(); }
    bool addChild(Widget* child) override { return m_container->addChild(child); }
    bool removeChild(Widget* child) override { return m_container->removeChild(child); }

    /// Its position is the scroll offset. It may be moved and resized directly.
    Panel* container() const { return m_container.get(); }
    Size innerSize() const { return m_container->size(); }
    /// Never smaller than the view, so lay rows out from `innerSize()`. The distance scrolled from the top is kept.
    void setInnerSize(Size size);

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    /// Lets the finger pull the content past its edges, from where it springs back.
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }

    /// Skips drawing the children that are scrolled out of view. For long lists whose rows stay close to their bounds.
    void setCullsChildren(bool culls);

    /// Jumps at once and tells no listener.
    void scrollToTop();
    /// Scrolls just far enough to bring a descendant into view.
    void reveal(const Widget& descendant);
    bool isScrolling() const { return m_dragging || m_velocity != Point{}; }

    /// Called when a drag or a fling runs against that edge.
    void onScrollToTop(Listener listener) { m_onTop = std::move(listener); }
    void onScrollToBottom(Listener listener) { m_onBottom = std::move(listener); }
    void onScrollToLeft(Listener listener) { m_onLeft = std::move(listener); }
    void onScrollToRight(Listener listener) { m_onRight = std::move(listener); }
    /// Called in the frame after the content moved, however it was moved.
    void onScrolled(Listener listener) { m_onScrolled = std::move(listener); }

    void update(float seconds) override;

protected:
    void refreshLook() override;
    void dragBegan(Point point) override;
    bool dragMoved(Point point) override;
    void dragEnded() override;

private:
    /// The container's position when the content's top left corner is in view.
    Point homeOffset() const;
    Point clamped(Point offset) const;
    Point alongDirection(Point step) const;
    void jumpTo(Point offset);
    void scrollBy(Point step);
    void glide(float seconds);

    Ref<Panel> m_container;
    Direction m_direction = Direction::Vertical;
    bool m_bounce = false;
    Rect m_lastBounds;

    bool m_held = false;
    bool m_dragging = false;
    Point m_lastPoint;
    Point m_draggedThisFrame;
    Point m_velocity;
    Point m_offsetTold;

    Listener m_onTop;
    Listener m_onBottom;
    Listener m_onLeft;
    Listener m_onRight;
    Listener m_onScrolled;
};

}  // namespace engine
