#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/FontFinder.h"

namespace engine {

/// A typeface at one size, completed by the system's fonts where it lacks a character. It keeps the glyphs it has
/// drawn.
class Font {
public:
    /// The process-wide font of that family or file name, and size in pixels.
    static Font& get(const std::string& name, float size);

    Font(const std::string& name, int size);
    ~Font();

    int lineHeight() const { return m_lineHeight; }
    int advance(char32_t character) { return glyph(character).advance; }
    /// Adds the character in white, with the pen at `x` on the line that begins at row `top`.
    void draw(char32_t character, Image& image, int x, int top);

private:
    struct Face;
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

    Face* open(const std::optional<FontFile>& file);
    Glyph& glyph(char32_t character);
    static void rasterise(Glyph& glyph, char32_t character);

    int m_size;
    int m_ascent = 0;
    int m_lineHeight;
    std::vector<std::unique_ptr<Face>> m_faces;
    Face* m_ownFace = nullptr;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
