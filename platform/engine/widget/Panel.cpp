/*
 * Stacks a colour layer under a background picture and places both by the panel's bounds.
 * refreshLook handles size, picture and colour together, while a new fill touches only the colour
 * layer.
 */
#include "engine/widget/Panel.h"

#include "engine/scene/ColorLayer.h"

namespace engine {

Panel::Panel() {
    setAnchor({0, 0});
}

void Panel::setFill(const PanelFill& fill) {
    m_fill = fill;
    refreshFill();
}

void Panel::setBackground(const PictureSource& source) {
    m_background.load(source);
    refreshLook();
}

void Panel::setBackgroundNineSlice(bool enabled) {
    m_background.setNineSlice(enabled);
    refreshLook();
}

void Panel::setBackgroundCapInsets(Rect insets) {
    m_background.setCapInsets(insets);
}

void Panel::refreshLook() {
    // Screens measure a panel's renderer, and clip to its box.
    renderer()->setContentSize(size());
    if (m_background.isNineSlice()) {
        m_background.show(bounds());
    } else {
        m_background.showAround(bounds().center());
    }
    refreshFill();
}

void Panel::refreshFill() {
    const bool filled = m_fill.kind == PanelFill::Kind::Solid || m_fill.kind == PanelFill::Kind::Gradient;
    // The layer is made for the first visible fill, and is later hidden rather than removed when
    // the kind goes back to None.
    if (filled && !m_fillNode) {
        m_fillNode = GradientLayer::create({}, {});
        addNode(m_fillNode, kLookZOrder);
    }
    if (!m_fillNode) return;
    const bool solid = m_fill.kind == PanelFill::Kind::Solid;
    m_fillNode->setVisible(filled);
    // A solid fill is a gradient between two equal colours.
    m_fillNode->setStartColor(solid ? m_fill.solid : m_fill.gradientStart);
    m_fillNode->setEndColor(solid ? m_fill.solid : m_fill.gradientEnd);
    // A zero direction points nowhere, so downwards stands in for it.
    m_fillNode->setDirection(m_fill.gradientDirection == Point{} ? Point{0, -1} : m_fill.gradientDirection);
    // Two opacities of 128 multiply to 64.
    m_fillNode->setOpacity(static_cast<uint8_t>(m_fill.opacity * opacity() / 255));
    m_fillNode->setPosition(bounds().origin);
    m_fillNode->setContentSize(size());
}

}  // namespace engine
