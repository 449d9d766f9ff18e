#pragma once

#include "engine/scene/Colorable.h"

namespace engine {

class Widget;

/// A widget's place in the node tree. It clips for the widget, drives its updates, and hands it the colour and opacity
/// that actions set.
class WidgetRenderer : public Node, public Colorable {
public:
    explicit WidgetRenderer(Widget& widget);

    /// Null once the widget has died.
    Widget* widget() const { return m_widget; }
    void setUpdatesWidget(bool updates);
    /// For a scrolled container: draws only the child widgets that are within its parent's bounds.
    void setCullsChildren(bool culls) { m_cullsChildren = culls; }

    Color3 color() const override;
    void setColor(const Color3& color) override;
    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;

    void onEnter() override;
    void update(float seconds) override;
    void visit() override;

private:
    void visitChildrenInView();

    Weak<Widget> m_widget;
    bool m_updatesWidget = false;
    bool m_cullsChildren = false;
};

}  // namespace engine
