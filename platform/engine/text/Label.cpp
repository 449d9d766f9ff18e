#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextEffects.h"

namespace engine {

Label* Label::create() {
    return engine::create<Label>();
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     HorizontalAlign horizontal, VerticalAlign vertical) {
    return engine::create<Label>(text, TextStyle{font, fontSize, dimensions, horizontal, vertical});
}

bool Label::init(const std::string& text, const TextStyle& style) {
    m_text = text;
    m_style = style;
    measure();
    return true;
}

template <class Value>
void Label::change(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    measure();
}

void Label::setText(const std::string& text) {
    change(m_text, text);
}

void Label::setFontName(const std::string& font) {
    change(m_style.font, font);
}

void Label::setFontSize(float size) {
    change(m_style.fontSize, size);
}

void Label::setDimensions(const Size& dimensions) {
    change(m_style.dimensions, dimensions);
}

void Label::setHorizontalAlign(HorizontalAlign align) {
    change(m_style.horizontalAlign, align);
}

void Label::setVerticalAlign(VerticalAlign align) {
    change(m_style.verticalAlign, align);
}

void Label::enableShadow(const Size& offset, float opacity, float blur) {
    m_shadowOffset = {offset.width, offset.height};
    m_shadowOpacity = std::clamp(opacity, 0.0f, 1.0f);
    m_shadowBlur = blur;
    m_pictureStale = true;
}

void Label::disableShadow() {
    m_shadowOpacity = 0;
    m_shadow.reset();
}

void Label::enableStroke(const Color3& color, float width) {
    m_strokeColor = color;
    m_pictureStale |= std::exchange(m_strokeWidth, width) != width;
}

void Label::setTexture(Texture* texture) {
    Sprite::setTexture(texture);
    m_stroke.reset();
    m_shadow.reset();
    m_pictureStale = false;
}

void Label::measure() {
    // Labels are often made empty and given their font later: that should not open a font for nothing.
    setTextureRect({{}, m_text.empty() ? m_style.dimensions : measureText(m_text, m_style)});
    m_pictureStale = true;
}

void Label::rasterise() {
    // The old pictures go first, so that the new ones can take their room.
    Label::setTexture(nullptr);
    if (m_text.empty()) return;
    Image letters = renderText(m_text, m_style);
    if (letters.empty()) return;

    const Image outline = hasStroke() ? thickened(letters, m_strokeWidth) : Image{};
    if (hasStroke()) m_stroke = make<Texture>(outline);
    if (hasShadow()) m_shadow = make<Texture>(blurred(hasStroke() ? outline : letters, m_shadowBlur));
    Sprite::setTexture(make<Texture>(std::move(letters)));
}

void Label::draw() {
    if (m_pictureStale) rasterise();
    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    // Unscaled text is moved onto whole points, as between them it would blur.
    if (const Affine& at = renderer.matrix(); at.isUpright() && at.a == 1 && at.d == 1) {
        renderer.multiplyMatrix({.tx = std::round(at.tx) - at.tx, .ty = std::round(at.ty) - at.ty});
    }
    const uint8_t alpha = displayedColor().a;
    if (m_shadow) drawBehind(m_shadow, m_shadowOffset, {0, 0, 0, static_cast<uint8_t>(alpha * m_shadowOpacity)});
    if (m_stroke) drawBehind(m_stroke, {}, {m_strokeColor.r, m_strokeColor.g, m_strokeColor.b, alpha});
    Sprite::draw();
    renderer.popMatrix();
}

void Label::drawBehind(Texture* texture, const Point& offset, const Color4& color) {
    const Size size = texture->size();
    Quad quad;
    quad.setRect({textureRect().size.center() - size.center() + offset, size});
    quad.setTextureRect({{}, size}, size);
    if (isFlippedX()) quad.flipTextureX();
    if (isFlippedY()) quad.flipTextureY();
    quad.setColor(color);
    Renderer::instance().drawQuad(quad, texture);
}

}  // namespace engine
