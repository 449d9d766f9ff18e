/*
 * Stands in the node tree for a widget that it holds only weakly, so the code allows for the
 * widget having died. Colour and opacity live in the widget and are merely passed through, and
 * scheduled updates are forwarded to it. Drawing takes one of three paths: children culled to a
 * view, content clipped to the widget's bounds, or the plain node visit.
 */
#include "engine/widget/WidgetRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/widget/Widget.h"

namespace engine {

WidgetRenderer::WidgetRenderer(Widget& widget) : m_widget(&widget) {}

void WidgetRenderer::setUpdatesWidget(bool updates) {
    m_updatesWidget = updates;
    if (!updates) {
        // While the node is not running, switching updates on only stores the flag; onEnter does
        // the scheduling later.
        unscheduleUpdate();
    } else if (isRunning()) {
        scheduleUpdate();
    }
}

Color3 WidgetRenderer::color() const {
    return m_widget ? m_widget->color() : colors::kWhite;
}

void WidgetRenderer::setColor(const Color3& color) {
    if (m_widget) m_widget->setColor(color);
}

uint8_t WidgetRenderer::opacity() const {
    return m_widget ? m_widget->opacity() : 255;
}

void WidgetRenderer::setOpacity(uint8_t opacity) {
    if (m_widget) m_widget->setOpacity(opacity);
}

void WidgetRenderer::onEnter() {
    // Asked for on every entry, because a removal in between has cleaned the timer up.
    if (m_updatesWidget) scheduleUpdate();
    Node::onEnter();
}

void WidgetRenderer::update(float seconds) {
    // The strong reference keeps the widget alive to the end of its update, even if that update
    // releases the others.
    if (const Ref<Widget> widget = m_widget.lock()) widget->update(seconds);
}

void WidgetRenderer::visitChildrenInView() {
    // Room for the marks that hang over a child's edges.
    constexpr float kOverhang = 32;
    // Needs a living widget with a parent, which visit() has checked. The parent's bounds are
    // brought into this node's own space: for a container moved by -100 in x, a view from 0 to 300
    // becomes 100 to 400, and the reach 68 to 432.
    const Rect view = toParentTransform().inverse().apply(m_widget->parent()->bounds());
    const Rect reach{view.minX() - kOverhang, view.minY() - kOverhang, view.size.width + 2 * kOverhang,
                     view.size.height + 2 * kOverhang};

    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    applyTransform();
    sortChildren();
    for (Node* child : children()) {
        const auto* drawn = dynamic_cast<const WidgetRenderer*>(child);
        const Widget* widget = drawn ? drawn->widget() : nullptr;
        // A child that is no widget renderer, or whose widget has died, has no bounds to test and
        // is visited regardless.
        if (!widget || reach.intersects(child->toParentTransform().apply(widget->bounds()))) child->visit();
    }
    renderer.popMatrix();
}

void WidgetRenderer::visit() {
    if (m_cullsChildren && isVisible() && m_widget && m_widget->parent()) return visitChildrenInView();
    if (!isVisible() || !m_widget || !m_widget->isClipping()) {
        Node::visit();
        return;
    }
    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    applyTransform();
    renderer.pushClip(m_widget->bounds());
    sortChildren();
    drawWithChildren();
    renderer.popClip();
    renderer.popMatrix();
}

}  // namespace engine
