#pragma once

#include "engine/scene/Colorable.h"
#include "engine/scene/SpriteBatch.h"

namespace engine {

/// A batch of quads cut from one picture of equal tiles, all in the node's colour.
class AtlasNode : public Colored<SpriteBatch> {
public:
    /// False when the picture does not load or is narrower than a tile.
    bool initWithTiles(const std::string& file, int tileWidth, int tileHeight, size_t capacity);

    Size tileSize() const { return m_tileSize; }
    int tilesPerRow() const { return m_tilesPerRow; }
    /// The pixels of a tile; tiles are counted row by row from the top left.
    Rect tileRect(int tile) const;

    void draw() override;

private:
    Size m_tileSize;
    int m_tilesPerRow = 1;
};

}  // namespace engine
