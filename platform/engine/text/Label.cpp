/*
 * Shows text as up to three white pictures, for shadow, stroke and letters, tinted as they are
 * drawn. Changes to text or style go through measure, which updates the size at once and marks the
 * pictures stale; draw then calls rasterise before it uses them. The letters are a Lettering,
 * which remembers its pixel scale, so draw can tell them from a texture set from outside and
 * notice when the window needs another scale.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/View.h"
#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// A picture that a label has made of its text, which may have more than one pixel to the point.
struct Lettering : Texture {
    Lettering(Image image, float pixelScale) : Texture(std::move(image)), pixelScale(pixelScale) {}

    const float pixelScale;
};

/// All of a label's own picture, and of its stroke and shadow, is shown around the middle of the letters.
Quad quadOf(const Label& label, const Texture& picture, const Point& offset, const Color4& color) {
    // The cast holds because draw comes here only after it has found a Lettering as the label's
    // texture.
    const auto* letters = static_cast<const Lettering*>(label.texture());
    const float pointsPerPixel = 1 / letters->pixelScale;
    // Negative for a picture larger than the letters: at 2 pixels to the point, letters 100 wide
    // and a stroke picture 106 wide give (50 - 53) / 2 = -1.5 points.
    const Point corner = (letters->size().center() - picture.size().center()) * pointsPerPixel;
    Quad quad;
    quad.setRect({corner + offset, picture.size() * pointsPerPixel});
    quad.setTextureRect({{}, picture.size()}, picture.size());
    if (label.isFlippedX()) quad.flipTextureX();
    if (label.isFlippedY()) quad.flipTextureY();
    quad.setColor(color);
    return quad;
}

/// Moves unscaled text onto whole pixels, as between them it would blur.
void snapToPixels(Renderer& renderer) {
    const Affine& at = renderer.matrix();
    if (!at.isUpright() || at.a != 1 || at.d != 1) return;
    const Size pixels = View::instance().viewport().size;
    const Size points = View::instance().designSize();
    const auto nudge = [](float position, float scale) {
        // At 1.5 pixels to the point, position 10.5 is pixel 15.75; it rounds to 16, so the nudge
        // is about 0.17 points. A scale of 0 must not reach the division.
        return scale > 0 ? std::round(position * scale) / scale - position : 0;
    };
    renderer.multiplyMatrix(
        {.tx = nudge(at.tx, pixels.width / points.width), .ty = nudge(at.ty, pixels.height / points.height)});
}

}  // namespace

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
    // An equal value keeps the current picture and skips a new layout.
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
    // The shadow is a picture of its own, so dropping it leaves the letters and stroke valid.
    m_shadow.reset();
}

void Label::enableStroke(const Color3& color, float width) {
    m_strokeColor = color;
    // Colour is applied when drawing, so only a new width makes the pictures stale. The shadow is
    // then remade too, as it is cast by the outline when there is a stroke.
    m_pictureStale |= std::exchange(m_strokeWidth, width) != width;
}

void Label::setTexture(Texture* texture) {
    Sprite::setTexture(texture);
    m_stroke.reset();
    m_shadow.reset();
    // Otherwise the next draw would replace the given texture with the label's own picture.
    m_pictureStale = false;
}

// Several setters in a row each measure the text, but share one rasterisation at the next draw.
void Label::measure() {
    // Labels are often made empty and given their font later: that should not open a font for nothing.
    setTextureRect({{}, m_text.empty() ? m_style.dimensions : measureText(m_text, m_style)});
    m_pictureStale = true;
}

void Label::rasterise() {
    // The old pictures go first, so that the new ones can take their room.
    Label::setTexture(nullptr);
    // The stale mark is already cleared, so an empty label does not come back here on every draw.
    if (m_text.empty()) return;
    const float scale = textPixelScale(textureRect().size);
    Image letters = TextLayout(m_text, m_style).render(scale);
    if (letters.empty()) return;

    // Widths are in points and the picture is in pixels: a stroke of 2 at scale 1.5 thickens by 3.
    const Image outline = hasStroke() ? thickened(letters, m_strokeWidth * scale) : Image{};
    if (hasStroke()) m_stroke = make<Texture>(outline);
    if (hasShadow()) m_shadow = make<Texture>(blurred(hasStroke() ? outline : letters, m_shadowBlur * scale));
    // Label's own setTexture would discard the stroke and shadow just made.
    Sprite::setTexture(make<Lettering>(std::move(letters), scale));
}

void Label::draw() {
    // Looked up afresh on each call, because rasterise may replace the texture in between.
    const auto lettering = [this] { return dynamic_cast<const Lettering*>(texture()); };
    const bool windowResized = lettering() && lettering()->pixelScale != textPixelScale(textureRect().size);
    if (m_pictureStale || windowResized) rasterise();

    Renderer& renderer = Renderer::instance();
    renderer.pushMatrix();
    snapToPixels(renderer);
    if (lettering()) {
        const Color4 color = displayedColor();
        // Drawn from back to front. The shadow fades with the label: alpha 200 at opacity 0.5
        // gives 100.
        if (m_shadow) drawBehind(m_shadow, m_shadowOffset, {0, 0, 0, static_cast<uint8_t>(color.a * m_shadowOpacity)});
        if (m_stroke) drawBehind(m_stroke, {}, {m_strokeColor.r, m_strokeColor.g, m_strokeColor.b, color.a});
        renderer.drawQuad(quadOf(*this, *texture(), {}, color), texture(), program(), blend());
    } else {
        Sprite::draw();
    }
    renderer.popMatrix();
}

void Label::drawBehind(Texture* texture, const Point& offset, const Color4& color) {
    Renderer::instance().drawQuad(quadOf(*this, *texture, offset, color), texture);
}

}  // namespace engine
