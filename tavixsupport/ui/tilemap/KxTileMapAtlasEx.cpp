/*
 * Draws a tile map whose cells are the pixels of a TGA image, where red selects the tile and 0
 * means empty. Loading counts the filled cells, creates that many quads and then assigns them one
 * by one. `m_positionToAtlasIndex` keeps the quad of each filled cell, so that `setTile` can
 * rewrite it in place.
 */
#include "tavixsupport/ui/tilemap/KxTileMapAtlasEx.h"

namespace nsTavixsuport {

KxTileMapAtlasEx* KxTileMapAtlasEx::create(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                           int tileHeight) {
    return engine::create<KxTileMapAtlasEx, &KxTileMapAtlasEx::initWithTileFile>(tileFile, mapFile, tileWidth,
                                                                                 tileHeight);
}

bool KxTileMapAtlasEx::initWithTileFile(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                        int tileHeight) {
    m_tgaInfo = engine::TgaImage::load(mapFile);
    if (!m_tgaInfo) return false;
    const auto itemsToRender = std::count_if(m_tgaInfo->pixels.begin(), m_tgaInfo->pixels.end(),
                                             [](engine::Color3 pixel) { return pixel.r != 0; });
    // Must come before `updateAtlasValues`, which needs the texture, the tile size and a quad for
    // each filled cell.
    if (!initWithTiles(tileFile, tileWidth, tileHeight, itemsToRender)) return false;

    updateAtlasValues();
    setContentSize({m_tgaInfo->width * tileWidth, m_tgaInfo->height * tileHeight});
    return true;
}

engine::Color3 KxTileMapAtlasEx::tileAt(engine::Point cell) const {
    // Compared before the cast, which would truncate -0.5 to 0 and so accept a cell outside the
    // map.
    const bool inside = m_tgaInfo && cell.x >= 0 && cell.x < static_cast<float>(m_tgaInfo->width) && cell.y >= 0 &&
                        cell.y < static_cast<float>(m_tgaInfo->height);
    return inside ? m_tgaInfo->at(static_cast<int>(cell.x), static_cast<int>(cell.y)) : engine::Color3{};
}

void KxTileMapAtlasEx::setTile(engine::Color3 tile, engine::Point cell) {
    // Empty cells were given no quad at loading, so they cannot be filled later. Cells outside the
    // map and a released map end here too.
    if (tileAt(cell).r == 0) return;
    const Cell whole{static_cast<int>(cell.x), static_cast<int>(cell.y)};
    m_tgaInfo->at(whole.first, whole.second) = tile;
    if (const auto quad = m_positionToAtlasIndex.find(whole); quad != m_positionToAtlasIndex.end()) {
        updateAtlasValueAt(whole, tile, quad->second);
    }
}

void KxTileMapAtlasEx::releaseMap() {
    m_tgaInfo.reset();
    m_positionToAtlasIndex.clear();
}

void KxTileMapAtlasEx::updateAtlasValues() {
    for (int x = 0; x < m_tgaInfo->width; ++x) {
        for (int y = 0; y < m_tgaInfo->height; ++y) {
            const engine::Color3 tile = m_tgaInfo->at(x, y);
            if (tile.r == 0) continue;
            // The number of cells assigned so far is the next free quad, so quads are numbered
            // from 0, column by column.
            const size_t index = m_positionToAtlasIndex.size();
            m_positionToAtlasIndex[{x, y}] = index;
            updateAtlasValueAt({x, y}, tile, index);
        }
    }
}

void KxTileMapAtlasEx::updateAtlasValueAt(Cell cell, engine::Color3 tile, size_t index) {
    // Half a texel is left out all round, so that smoothing never picks up the neighbouring tile.
    const engine::Rect pixels = tileRect(tile.r);
    const engine::Size size = tileSize();
    engine::Quad quad;
    quad.setTextureRect({pixels.origin + engine::Point{0.5f, 0.5f}, {size.width - 1, size.height - 1}},
                        texture()->size());
    // With tiles of 32 by 32, cell (2, 3) is drawn at (64, 96) in full size, although only 31 by
    // 31 texels are sampled.
    quad.setRect({{static_cast<float>(cell.first) * size.width, static_cast<float>(cell.second) * size.height}, size});
    quad.setColor(displayedColor());
    updateQuad(quad, index);
}

}  // namespace nsTavixsuport
