/*
 * Measures and draws single characters with SDL_ttf. `get` hands out one font per name and pixel
 * size, while all sizes of a file share one open face, so the size is set again before each use.
 * `glyph` finds a face and the metrics once per character, and `draw` rasterises a shape only when
 * it is first drawn, then merges its coverage into the image.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Surface.h"
#include "engine/text/FontFinder.h"

namespace engine {
namespace {

constexpr long kLargestSize = 512;

/// Control characters, joiners, variation selectors and the skin tones of emoji take no room.
bool isInvisible(char32_t c) {
    return c < U' ' || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

}  // namespace

/// An open font file. All sizes share it, as a window that is being resized asks for very many.
class Font::Face {
public:
    /// Null when there is no such file, or it is not a font.
    static Face* open(const std::optional<FontFile>& file) {
        if (!file) return nullptr;
        // Map entries do not move, so the returned pointer stays good as others are added. A
        // failed open leaves an empty entry, which the next call tries again.
        Face& face = immortal<std::map<std::pair<std::string, int>, Face>>()[{file->path, file->index}];
        if (face.m_font) return &face;
        if (!TTF_WasInit()) TTF_Init();
        face.m_font.reset(TTF_OpenFontIndex(file->path.c_str(), face.m_size, file->index));
        if (!face.m_font) return nullptr;
        TTF_SetFontHinting(face.m_font.get(), TTF_HINTING_LIGHT);
        return &face;
    }

    /// Good until another size is asked for.
    TTF_Font* atSize(int size) {
        // Stores the new size and compares the old one, so that SDL_ttf is only asked to resize on
        // a real change.
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_font{nullptr, TTF_CloseFont};
    // The size the file is opened at; `atSize` relies on it matching the font's true size.
    int m_size = 1;
};

Font& Font::get(const std::string& name, float size) {
    // Rounded, then limited before narrowing to `int`: 12.4 gives 12, 0.3 gives 1 and 900 gives
    // 512.
    const int pixels = static_cast<int>(std::clamp(std::lround(size), 1L, kLargestSize));
    auto& sizes = immortal<std::map<std::string, std::map<int, Font>>>()[name];
    return sizes.try_emplace(pixels, name, pixels).first->second;
}

Font::Font(const std::string& name, int size) : m_size(size), m_lineHeight(size) {
    m_ownFace = Face::open(findFont(name));
    if (!m_ownFace) {
        reportMissing("font", name);
        // Falls back to a font that at least has a space. If that fails too, the line height stays
        // at the size and glyphs stay empty.
        m_ownFace = Face::open(findFontWith(U' '));
    }
    if (!m_ownFace) return;
    m_ascent = TTF_FontAscent(m_ownFace->atSize(m_size));
    m_lineHeight = TTF_FontHeight(m_ownFace->atSize(m_size));
}

Font::Glyph& Font::glyph(char32_t character) {
    // Done before the test for invisible characters, which would give a tab no width.
    if (character == U'\t') character = U' ';
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew || !m_ownFace || isInvisible(character)) return glyph;

    // What no font has comes out as this font's empty box.
    const bool provided = TTF_GlyphIsProvided32(m_ownFace->atSize(m_size), character);
    Face* fallback = provided ? nullptr : Face::open(findFontWith(character));
    Face* face = fallback ? fallback : m_ownFace;
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face->atSize(m_size), character, &left, nullptr, nullptr, &top, &glyph.advance);
    // A space keeps its advance but gets no face, so `draw` has nothing to rasterise.
    if (character == U' ') return glyph;
    // A rendered glyph fills its line, and more where it overhangs.
    glyph.face = face;
    // The rendered picture starts at the pen, or left of it for an overhang: -2 stays -2, while 3
    // becomes 0 because the blank columns are part of the picture.
    glyph.left = std::min(left, 0);
    // Uses the ascent of the face that draws, which may be a fallback. With ascent 20, an accent
    // reaching 23 gives 23.
    glyph.rise = std::max(top, TTF_FontAscent(face->atSize(m_size)));
    return glyph;
}

void Font::rasterise(Glyph& glyph, char32_t character) const {
    // Set first, so a glyph that fails to render is not tried again at each draw.
    glyph.rasterised = true;
    const Surface surface(TTF_RenderGlyph32_Blended(glyph.face->atSize(m_size), character, {255, 255, 255, 255}));
    if (!surface) return;
    glyph.width = surface->w;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // Brings the alpha byte, which holds the coverage, to the bottom; storing it as a byte
        // drops the rest.
        for (int x = 0; x < surface->w; ++x) glyph.coverage.push_back(row[x] >> surface->format->Ashift);
    }
}

void Font::draw(char32_t character, Image& image, int x, int baseline) {
    Glyph& shape = glyph(character);
    if (shape.face && !shape.rasterised) rasterise(shape, character);
    // Also keeps the division by `width` below away from zero.
    if (shape.coverage.empty()) return;

    const int left = x + shape.left;
    const int top = baseline - shape.rise;
    const int rows = std::min(static_cast<int>(shape.coverage.size()) / shape.width, image.height() - top);
    const int columns = std::min(shape.width, image.width() - left);
    // Rows and columns outside the image are skipped. Baseline 20 and rise 23 give top -3, so
    // drawing starts at row 3 of the shape; in an image 25 high it stops before row 28.
    for (int row = std::max(0, -top); row < rows; ++row) {
        const uint8_t* coverage = &shape.coverage[row * shape.width];
        for (int column = std::max(0, -left); column < columns; ++column) {
            if (!coverage[column]) continue;
            uint8_t* pixel = image.at(left + column, top + row);
            // All bytes of a pixel get the same value. Taking the larger one lets overlapping
            // glyphs join: 80 over 200 stays 200.
            std::memset(pixel, std::max(*pixel, coverage[column]), Image::kBytesPerPixel);
        }
    }
}

}  // namespace engine
