#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A typeface at one size, completed by the system's fonts where it lacks a character. It keeps the glyphs it has
/// drawn.
class Font {
public:
    /// The process-wide font of that family or file name, and size in pixels.
    static Font& get(const std::string& name, float size);

    Font(const std::string& name, int size);

    int size() const { return m_size; }
    /// From the top of a line down to its baseline.
    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    int advance(char32_t character) { return glyph(character).advance; }
    /// Adds the character in white, with the pen at column `x` of the row `baseline`.
    void draw(char32_t character, Image& image, int x, int baseline);

private:
    class Face;
    struct Glyph {
        Face* face = nullptr;  // null for what draws nothing
        int advance = 0;
        // The coverage's top left corner, from the pen on the baseline.
        int left = 0;
        int rise = 0;
        int width = 0;
        std::vector<uint8_t> coverage;
        bool rasterised = false;
    };

    Glyph& glyph(char32_t character);
    void rasterise(Glyph& glyph, char32_t character) const;

    int m_size;
    int m_ascent = 0;
    int m_lineHeight;
    Face* m_ownFace = nullptr;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
