#pragma once

#include <map>
#include <optional>

#include "engine/render/TgaImage.h"
#include "engine/scene/AtlasNode.h"

namespace nsTavixsuport {

/// Draws a grid of tiles from a TGA picture in which the red of each pixel is a tile number, or 0 for no tile.
class KxTileMapAtlasEx : public engine::AtlasNode {
public:
    /// Null when either picture does not load.
    static KxTileMapAtlasEx* create(const std::string& tileFile, const std::string& mapFile, int tileWidth,
                                    int tileHeight);
    bool initWithTileFile(const std::string& tileFile, const std::string& mapFile, int tileWidth, int tileHeight);

    /// Black outside the map. Green and blue are free for the game's use.
    engine::Color3 tileAt(engine::Point cell) const;
    /// Changes a cell that has a tile; an empty one stays empty.
    void setTile(engine::Color3 tile, engine::Point cell);
    /// Frees the map. The atlas still draws, but every cell reads as empty.
    void releaseMap();

    const engine::TgaImage* getTGAInfo() const { return m_tgaInfo ? &*m_tgaInfo : nullptr; }
    void setTGAInfo(engine::TgaImage map) { m_tgaInfo = std::move(map); }

private:
    using Cell = std::pair<int, int>;

    void updateAtlasValues();
    void updateAtlasValueAt(Cell cell, engine::Color3 tile, size_t index);

    std::optional<engine::TgaImage> m_tgaInfo;
    std::map<Cell, size_t> m_positionToAtlasIndex;
};

}  // namespace nsTavixsuport
