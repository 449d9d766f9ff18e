/*
 * Places the glyphs of a bitmap font, line by line from the top down. `initWithFont` gets the font
 * and its picture before it changes anything, and `layOut` walks the text with a pen that kerning
 * and advances move.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel* BitmapLabel::create() {
    return engine::create<BitmapLabel>();
}

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    return engine::create<BitmapLabel, &BitmapLabel::initWithFont>(text, fontFile);
}

BitmapLabel::BitmapLabel() {
    setAnchor({0.5f, 0.5f});
}

bool BitmapLabel::initWithFont(const std::string& text, const std::string& fontFile) {
    const auto font = BitmapFont::load(fontFile);
    Texture* page = font ? TextureCache::instance().load(font->imageFile) : nullptr;
    if (!page) return false;
    // Set before `reset`, because `layOut` depends on it.
    m_font = font;
    reset(page, text);
    return true;
}

Size BitmapLabel::layOut(const std::u32string& text) {
    if (text.empty()) return {};
    // The last character is not counted, so a closing newline adds no line: "a\nb\n" has 2. The
    // early return above keeps `end() - 1` valid.
    const auto lines = 1 + std::count(text.begin(), text.end() - 1, U'\n');
    Size size{0, lines * m_font->lineHeight};
    Point pen{0, size.height};
    char32_t previous = 0;
    for (const char32_t character : text) {
        if (character == U'\n') {
            pen = {0, pen.y - m_font->lineHeight};
        } else if (const auto found = m_font->glyphs.find(character); found != m_font->glyphs.end()) {
            const BitmapFont::Glyph& glyph = found->second;
            if (const auto pair = m_font->kerning.find({previous, character}); pair != m_font->kerning.end()) {
                pen.x += pair->second;
            }
            // The pen is at the top of the line with y upwards: pen 40, offset 3 and height 12 put
            // the glyph's bottom at 25.
            addGlyph(glyph.pixels, {pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.pixels.size.height});
            pen.x += glyph.advance;
            size.width = std::max(size.width, pen.x);
        }
        // Also set for characters the font lacks, so the glyphs on either side of one are not
        // kerned together.
        previous = character;
    }
    return size;
}

}  // namespace engine
