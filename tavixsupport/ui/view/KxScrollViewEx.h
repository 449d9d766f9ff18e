#pragma once

#include <array>

#include "engine/control/ScrollView.h"
#include "engine/scene/NineSlice.h"

/// The kit's scroll view: optional scroll bars, and a fling of its own that ends with a snap into the content.
class KxScrollViewEx : public engine::ScrollView {
public:
    using Direction = engine::ScrollDirection;

    /// Makes a container when none is given.
    static KxScrollViewEx* create(engine::Size viewSize, engine::Node* container = nullptr) {
        return engine::create<KxScrollViewEx, &KxScrollViewEx::initWithViewSize>(viewSize, container);
    }

    void setDirection(Direction direction) override;
    /// Also goes back to the content's left and top edges.
    void setContentSize(const engine::Size& size) override;
    /// Whether the node is a child of the container.
    virtual bool HaveChild(const engine::Node* node) const;
    /// Moves the content, if need be, so that no gap shows on the axes that scroll.
    void relocateContainerEx(bool animated);

    // Scroll bars, which are off at first. Only the horizontal and the vertical direction have one.

    virtual bool SetRollVisible(bool visible);
    bool GetRollInfo(Direction axis, engine::Size& size, engine::Point& position) const;
    /// Makes the bar on first use.
    engine::NineSlice* GetRollSprite(Direction axis);
    bool UpdateRoll(Direction axis);
    bool RemoveRoll(Direction axis);
    /// Updates the bars of the axes that scroll, and can remove the others.
    bool UpdateRoll(bool removeUnused);

    void registerForTouches() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void visit() override;

protected:
    /// Called once when a fling has run out.
    virtual void RollEnd() {}
    void deaccelerateScrollingEx();
    void beforeDrawEx();
    void afterDrawEx();

    /// Where the first finger went down, in the view's space.
    engine::Point m_touchStartPoint;
    /// Whether the finger has strayed from where it went down, on each axis.
    bool m_movedX = false;
    bool m_movedY = false;

private:
    bool scrollsAlong(Direction axis) const { return direction() == axis || direction() == Direction::Both; }
    bool overflows(Direction axis) const;
    engine::Ref<engine::NineSlice>* barSlot(Direction axis);

    std::array<engine::Ref<engine::NineSlice>, 2> m_bars;
    bool m_showsBars = false;
    engine::Point m_pressLocation;
};
