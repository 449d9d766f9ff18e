/*
 * Fills a layer's content rectangle with one colour or a four-cornered gradient. Both read
 * displayedColor() when drawing, so changes to the node or its parents show in the next frame.
 */
#include "engine/scene/ColorLayer.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4& color) {
    return engine::create<ColorLayer, &ColorLayer::initWithColor>(color);
}

ColorLayer* ColorLayer::create(const Color4& color, const Size& size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer() {
    Colored::setOpacity(0);
}

bool ColorLayer::initWithColor(const Color4& color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw() {
    Renderer::instance().fillRect({{}, contentSize()}, displayedColor());
}

GradientLayer* GradientLayer::create(const Color4& start, const Color4& end, const Point& direction) {
    return engine::create<GradientLayer>(start, end, direction);
}

bool GradientLayer::init(const Color4& start, const Color4& end, const Point& direction) {
    setColor(start.rgb());
    // The start alpha is kept apart from the node's opacity, so that setOpacity() can fade both
    // ends together.
    setOpacity(255);
    m_startOpacity = start.a;
    m_end = end;
    m_direction = direction;
    return true;
}

void GradientLayer::setEndColor(const Color3& color) {
    m_end = {color.r, color.g, color.b, m_end.a};
}

void GradientLayer::draw() {
    const Color4 own = displayedColor();
    const Color4 start = premultiplied(modulate(own, {255, 255, 255, m_startOpacity}));
    // The end takes only the opacity from the node: a colour cascading from the parent tints the
    // start alone. Premultiplying before the mix keeps the colour of a transparent end from
    // showing.
    const Color4 end = premultiplied(modulate(m_end, {255, 255, 255, own.a}));
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // The corners furthest against and along the direction get the two colours pure.
    const auto colorAt = [&](float sideX, float sideY) {
        // Dividing by the reach keeps t within 0 to 1 for a direction of any length. Direction (0,
        // -1) gives 0 at the top corners and 1 at the bottom; (1, 1) gives 0 at the bottom left, 1
        // at the top right and 0.5 at the others. A zero direction shows the start colour
        // throughout.
        const float t = reach > 0 ? 0.5f + (sideX * m_direction.x + sideY * m_direction.y) / (2 * reach) : 0;
        const auto mix = [t](float from, float to) {
            return static_cast<uint8_t>(std::lround(std::lerp(from, to, t)));
        };
        return Color4{mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b), mix(start.a, end.a)};
    };

    Quad quad;
    quad.setRect({{}, contentSize()});
    quad.bottomLeft.color = colorAt(-1, -1);
    quad.bottomRight.color = colorAt(1, -1);
    quad.topLeft.color = colorAt(-1, 1);
    quad.topRight.color = colorAt(1, 1);
    Renderer::instance().drawQuad(quad, nullptr);
}

}  // namespace engine
