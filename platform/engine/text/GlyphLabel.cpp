/*
 * Turns text into textured quads: reset stores the text and has the subclass's layOut place glyphs
 * through addGlyph, and draw tints the resulting quads and submits them together.
 */
#include "engine/text/GlyphLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

namespace engine {

void GlyphLabel::setText(const std::string& text) {
    if (text != m_text) reset(m_texture, text);
}

void GlyphLabel::reset(Texture* texture, const std::string& text) {
    m_texture = texture;
    m_text = text;
    m_quads.clear();
    // Without a texture the text is kept, but the content size stays as it was.
    if (m_texture) setContentSize(layOut(decodeUtf8(m_text)));
}

void GlyphLabel::addGlyph(const Rect& pixels, const Point& bottomLeft) {
    Quad& quad = m_quads.emplace_back();
    quad.setRect({bottomLeft, pixels.size});
    quad.setTextureRect(pixels, m_texture->size());
}

void GlyphLabel::draw() {
    const Color4 color = displayedColor();
    for (Quad& quad : m_quads) quad.setColor(color);
    Renderer::instance().drawQuads(m_quads, m_texture);
}

}  // namespace engine
