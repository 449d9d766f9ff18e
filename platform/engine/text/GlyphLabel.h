#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/scene/Colorable.h"
#include "engine/text/TextHolder.h"

namespace engine {

/// The base of labels whose characters are ready-made pieces of one texture.
class GlyphLabel : public ColorNode, public TextHolder {
public:
    const std::string& text() const override { return m_text; }
    void setText(const std::string& text) override;
    void draw() override;

protected:
    /// Sets the text anew in glyphs of this texture.
    void reset(Texture* texture, const std::string& text);
    /// Places the glyphs of `text` with `addGlyph`, and returns the size that they take.
    virtual Size layOut(const std::u32string& text) = 0;
    void addGlyph(const Rect& pixels, const Point& bottomLeft);
    Texture* texture() const { return m_texture.get(); }

private:
    std::string m_text;
    Ref<Texture> m_texture;
    std::vector<Quad> m_quads;
};

}  // namespace engine
