/*
 * Sets text in a single row of equal cells, each found by counting from the first character of the
 * picture. `initWithMap` stores the cell size before `reset`, since `layOut` divides by it.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/render/TextureCache.h"

namespace engine {

CharMapLabel* CharMapLabel::create() {
    return engine::create<CharMapLabel>();
}

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                                   char32_t firstCharacter) {
    return engine::create<CharMapLabel, &CharMapLabel::initWithMap>(text, file, cellWidth, cellHeight, firstCharacter);
}

bool CharMapLabel::initWithMap(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                               char32_t firstCharacter) {
    Texture* map = TextureCache::instance().load(file);
    // Checked before anything is stored, so a failure leaves the old map in use.
    if (!map || cellWidth <= 0 || cellHeight <= 0) return false;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_firstCharacter = firstCharacter;
    reset(map, text);
    return true;
}

Size CharMapLabel::layOut(const std::u32string& text) {
    const int columns = texture()->width() / m_cellWidth;
    // A picture lower than one cell still counts as one row. One narrower than a cell has 0
    // columns and so 0 cells, which keeps the divisions by `columns` below from being reached.
    const int cells = columns * std::max(1, texture()->height() / m_cellHeight);
    float x = 0;
    for (const char32_t character : text) {
        // Signed, so that earlier characters come out negative. With 8 columns of 16-pixel cells
        // from '0', ':' is cell 10: column 2, row 1, pixel (32, 16).
        const int cell = static_cast<int>(character) - static_cast<int>(m_firstCharacter);
        if (cell >= 0 && cell < cells) {
            addGlyph({cell % columns * m_cellWidth, cell / columns * m_cellHeight, m_cellWidth, m_cellHeight}, {x, 0});
        }
        x += static_cast<float>(m_cellWidth);
    }
    return {x, m_cellHeight};
}

}  // namespace engine
