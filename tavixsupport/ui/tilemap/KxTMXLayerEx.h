#pragma once

#include <optional>

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tavixsupport/ui/tilemap/KxTMXMapInfoEx.h"

namespace nsTavixsuport {

/// Draws one tile layer of a map as a batch of quads. Cells are counted from the top left.
class KxTMXLayerEx : public engine::SpriteBatch {
public:
    /// Takes the tiles over from `layerInfo`. Null for a layer without cells or tileset, or whose picture is missing.
    static KxTMXLayerEx* create(KxTMXTilesetInfoEx* tileset, KxTMXLayerInfoEx& layerInfo,
                                const KxTMXMapInfoEx& mapInfo);
    bool init(KxTMXTilesetInfoEx* tileset, KxTMXLayerInfoEx& layerInfo, const KxTMXMapInfoEx& mapInfo);

    /// The id in a cell, without its flip flags; 0 for an empty cell and outside the layer.
    uint32_t tileGIDAt(engine::Point cell, uint32_t* flags = nullptr) const;
    /// A sprite that stands in for the cell's quad from now on, so that it can be moved or tinted. Null when empty.
    engine::Sprite* tileAt(engine::Point cell);
    void setTileGID(uint32_t gid, engine::Point cell, uint32_t flags = 0);
    void removeTileAt(engine::Point cell);
    /// Frees the cell data. The layer still draws, but every cell reads as empty.
    void releaseMap();

    /// The bottom left of a cell's tile.
    engine::Point positionAt(engine::Point cell) const;
    /// The inverse of `positionAt`, with fractions. Only isometric layers have one; the others give (0, 0).
    engine::Point coordinateAt(engine::Point position) const;

    const std::string& layerName() const { return m_layerName; }
    void setLayerName(const std::string& name) { m_layerName = name; }
    engine::Size layerSize() const { return m_layerSize; }
    void setLayerSize(engine::Size size) { m_layerSize = size; }
    engine::Size mapTileSize() const { return m_mapTileSize; }
    void setMapTileSize(engine::Size size) { m_mapTileSize = size; }
    /// One id, with its flip flags, for each cell, row by row.
    const std::vector<uint32_t>& tiles() const { return m_tiles; }
    void setTiles(std::vector<uint32_t> tiles) { m_tiles = std::move(tiles); }
    KxTMXTilesetInfoEx* tileset() const { return m_tileset; }
    void setTileset(KxTMXTilesetInfoEx& tileset) { m_tileset = &tileset; }
    TMXOrientation layerOrientation() const { return m_layerOrientation; }
    void setLayerOrientation(TMXOrientation orientation) { m_layerOrientation = orientation; }
    const TMXProperties& properties() const { return m_properties; }
    void setProperties(TMXProperties properties) { m_properties = std::move(properties); }
    const std::string* propertyNamed(std::string_view name) const { return findProperty(m_properties, name); }

    using SpriteBatch::addChild;
    /// Does nothing: a layer's only children are those of `tileAt`.
    void addChild(engine::Node*, int, int) override {}
    /// Also empties the sprite's cell.
    void removeChild(engine::Node* tile, bool cleanUp = true) override;
    void visit() override;

private:
    void setupTiles(const std::string& mapName);
    void readDepthProperties();
    engine::Point offsetInPixels(engine::Point tiles) const;
    float vertexZForPos(engine::Point cell) const;

    std::optional<int> indexOf(engine::Point cell) const;
    engine::Point cellOf(int index) const;
    /// Where the quad of a cell is, or would be inserted.
    size_t quadIndexOf(int index) const;
    bool hasQuad(int index) const;
    void clearCell(int index);

    void setupTileSprite(engine::Sprite& sprite, int index) const;
    engine::Quad quadFor(int index);
    void drawTiles();

    std::string m_layerName;
    engine::Size m_layerSize;
    engine::Size m_mapTileSize;
    std::vector<uint32_t> m_tiles;
    engine::Ref<KxTMXTilesetInfoEx> m_tileset;
    TMXOrientation m_layerOrientation = TMXOrientation::Orthogonal;
    TMXProperties m_properties;
    uint8_t m_opacity = 255;
    uint32_t m_minGid = 0;
    uint32_t m_maxGid = 0;
    float m_vertexZValue = 0;
    bool m_useAutomaticVertexZ = false;
    bool m_quadsChanged = false;
    engine::Ref<engine::Sprite> m_reusedTile = engine::make<engine::Sprite>();
    std::vector<int> m_atlasIndexArray;  ///< The cell index of each quad, ascending.
    float m_contentScaleFactor = 1;
};

}  // namespace nsTavixsuport
