/*
 * Cuts a picture into equal tiles for a sprite batch and tints its quads at each draw.
 */
#include "engine/scene/AtlasNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool AtlasNode::initWithTiles(const std::string& file, int tileWidth, int tileHeight, size_t capacity) {
    Texture* picture = TextureCache::instance().load(file);
    // The width test keeps at least one tile per row, so tileRect() cannot divide by zero.
    if (!picture || tileWidth <= 0 || tileHeight <= 0 || picture->width() < tileWidth) return false;
    m_tileSize = {tileWidth, tileHeight};
    m_tilesPerRow = picture->width() / tileWidth;
    return initWithTexture(picture, capacity);
}

Rect AtlasNode::tileRect(int tile) const {
    // With 8 tiles per row, tile 10 is in column 2, row 1.
    const Point cell{tile % m_tilesPerRow, tile / m_tilesPerRow};
    return {{cell.x * m_tileSize.width, cell.y * m_tileSize.height}, m_tileSize};
}

void AtlasNode::draw() {
    const Color4 color = displayedColor();
    for (Quad& quad : quads()) quad.setColor(color);
    SpriteBatch::draw();
}

}  // namespace engine
