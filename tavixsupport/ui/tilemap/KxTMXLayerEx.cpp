/*
 * Draws one layer of a tile map from a batch with one quad for each filled cell, and gives out
 * sprites for single cells on request. The tile array holds each cell's gid with its flip bits,
 * row by row; a second array lists the cell of each quad in rising order, parallel to the quads.
 * Edits must keep the three in step, because lookups are binary searches. Quads are made by posing
 * one reused sprite just as a real tile sprite would be, and drawing merges sprites and quads in
 * cell order.
 */
#include "tavixsupport/ui/tilemap/KxTMXLayerEx.h"

#include <algorithm>

#include "common/text/StringFormat.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace nsTavixsuport {

using engine::Point;

namespace {

/// Most layers are sparse, so the batch starts small and grows.
constexpr double kInitialShareOfCells = 0.05;
// Hexagon columns interlock, so each begins three quarters of a tile after the last: 75 for a tile
// 100 wide.
constexpr float kHexagonColumnShare = 0.75f;

/// The box around a quad's corners, however it is turned or flipped.
engine::Rect boundsOf(const engine::Quad& quad) {
    const auto [left, right] = std::minmax({quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, quad.topRight.x});
    const auto [bottom, top] = std::minmax({quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, quad.topRight.y});
    return {left, bottom, right - left, top - bottom};
}

/// A tile's quad already spans its whole picture, however tall; the margin only keeps rounding from losing an edge.
engine::Rect grown(const engine::Rect& rect, float margin) {
    return {rect.minX() - margin, rect.minY() - margin, rect.size.width + 2 * margin, rect.size.height + 2 * margin};
}

}  // namespace

KxTMXLayerEx* KxTMXLayerEx::create(KxTMXTilesetInfoEx* tileset, KxTMXLayerInfoEx& layerInfo,
                                   const KxTMXMapInfoEx& mapInfo) {
    return engine::create<KxTMXLayerEx>(tileset, layerInfo, mapInfo);
}

bool KxTMXLayerEx::init(KxTMXTilesetInfoEx* tileset, KxTMXLayerInfoEx& layerInfo, const KxTMXMapInfoEx& mapInfo) {
    if (layerInfo.layerSize.isEmpty()) return false;
    if (!tileset) {
        engine::showMessageBox("tilesetInfo null error", "TMXLayer");
        return false;
    }
    // A layer of 1000 cells starts with room for 50 quads. The count is taken here because the
    // tiles are moved out of `layerInfo` below.
    const auto capacity = static_cast<size_t>(static_cast<double>(layerInfo.tiles.size()) * kInitialShareOfCells);
    if (!initWithTexture(engine::TextureCache::instance().load(tileset->sourceImage), capacity)) return false;

    m_layerName = layerInfo.name;
    m_layerSize = layerInfo.layerSize;
    // The layer takes the tiles over and leaves the info empty, so the same info cannot fill a
    // second layer.
    m_tiles = std::exchange(layerInfo.tiles, {});
    layerInfo.ownTiles = false;
    m_minGid = layerInfo.minGid;
    m_maxGid = layerInfo.maxGid;
    m_opacity = layerInfo.opacity;
    m_properties = layerInfo.properties;
    m_tileset = tileset;
    m_mapTileSize = mapInfo.tileSize;
    m_layerOrientation = mapInfo.orientation;
    m_contentScaleFactor = engine::Director::instance().contentScaleFactor();

    setPosition(offsetInPixels(layerInfo.offset) / m_contentScaleFactor);
    const engine::Size pixels{m_layerSize.width * m_mapTileSize.width, m_layerSize.height * m_mapTileSize.height};
    setContentSize(pixels * (1 / m_contentScaleFactor));
    // This comes last because placing the quads needs the sizes, orientation, tileset and scale
    // set above.
    setupTiles(mapInfo.tmxFileName);
    return true;
}

void KxTMXLayerEx::setupTiles(const std::string& mapName) {
    m_tileset->imageSize = texture()->size();
    texture()->setAliased();
    // Posing a tile asks vertexZForPos for its depth, so these settings must be known before the
    // loop.
    readDepthProperties();

    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        const uint32_t gid = m_tiles[index];
        if (gid == 0) continue;
        quads().push_back(quadFor(index));
        // Cells are visited in rising order, so appending keeps this array sorted and parallel to
        // the quads.
        m_atlasIndexArray.push_back(index);
        m_minGid = std::min(m_minGid, gid);
        m_maxGid = std::max(m_maxGid, gid);
    }
    if (m_maxGid < m_tileset->firstGid || m_minGid < m_tileset->firstGid) {
        engine::showMessageBox(
            nsCommon::StringFormat(
                "mapName:%s, layerName:%s, tileSetName:%s .TMX: Only 1 tileset per layer is supported", mapName,
                m_layerName, m_tileset->name),
            "map tool");
    }
}

void KxTMXLayerEx::readDepthProperties() {
    const std::string* depth = propertyNamed("vertex_depth");
    if (!depth) return;
    // The word "automatic" gives each cell a depth of its own and an alpha-test shader, with
    // threshold 0 if none is set. Other text is read as one whole number for the layer, so "12.7"
    // gives 12 and text without a leading number gives 0.
    m_useAutomaticVertexZ = *depth == "automatic";
    if (m_useAutomaticVertexZ) {
        const std::string* threshold = propertyNamed("alpha_threshold");
        setProgram(engine::ShaderProgram::createAlphaTest(threshold ? std::strtof(threshold->c_str(), nullptr) : 0));
    } else {
        m_vertexZValue = static_cast<float>(std::strtol(depth->c_str(), nullptr, 10));
    }
}

// Placement

Point KxTMXLayerEx::offsetInPixels(Point tiles) const {
    const auto [width, height] = m_mapTileSize;
    switch (m_layerOrientation) {
        // Map rows run downwards while the node's y axis runs upwards, hence the minus: an offset
        // of 2, 3 with tiles of 32 by 32 gives 64, -96.
        case TMXOrientation::Orthogonal: return {tiles.x * width, -tiles.y * height};
        case TMXOrientation::Isometric: return {width / 2 * (tiles.x - tiles.y), height / 2 * (-tiles.x - tiles.y)};
        case TMXOrientation::Hexagonal: break;
    }
    return {};
}

Point KxTMXLayerEx::positionAt(Point cell) const {
    const auto [width, height] = m_mapTileSize;
    const auto [columns, rows] = m_layerSize;
    // Row 0 is the top one: with 10 rows of height 32 it lies at 288, and row 9 lies at 0.
    Point pixels{cell.x * width, (rows - cell.y - 1) * height};
    if (m_layerOrientation == TMXOrientation::Isometric) {
        // A step along x goes half a tile right and half a tile down. On a 4 by 4 map with tiles
        // of 64 by 32, cell 0, 0 lies at 96, 96 and cell 1, 0 at 128, 80.
        pixels = {width / 2 * (columns + cell.x - cell.y - 1), height / 2 * (2 * rows - cell.x - cell.y - 2)};
    } else if (m_layerOrientation == TMXOrientation::Hexagonal) {
        pixels.x *= kHexagonColumnShare;
        // Odd columns sit half a tile lower, which fits them between their neighbours.
        if (std::fmod(std::trunc(cell.x), 2.f) != 0) pixels.y -= height / 2;
    }
    return pixels / m_contentScaleFactor;
}

Point KxTMXLayerEx::coordinateAt(Point position) const {
    if (m_layerOrientation != TMXOrientation::Isometric || m_mapTileSize.isEmpty()) return {};
    const Point pixels = position * m_contentScaleFactor;
    // This solves the isometric formula of positionAt for the cell. For 128, 80 on that 4 by 4 map
    // at scale 1, `across` is 0 and `up` is -3, which gives y 0 and x 1. Points between cell
    // origins give fractions, which are not rounded here.
    const float across = 2 * pixels.x / m_mapTileSize.width - m_layerSize.width;
    const float up = 2 * pixels.y / m_mapTileSize.height - 2 * m_layerSize.height;
    const float y = -0.5f * (up + across + 3);
    return {across + y + 1, y};
}

float KxTMXLayerEx::vertexZForPos(Point cell) const {
    if (!m_useAutomaticVertexZ) return m_vertexZValue;
    switch (m_layerOrientation) {
        // Depth rises down the map, so lower rows come out nearer: with 10 rows, row 0 gets -10
        // and row 9 gets -1.
        case TMXOrientation::Orthogonal: return -(m_layerSize.height - cell.y);
        case TMXOrientation::Isometric: return -(m_layerSize.width + m_layerSize.height - (cell.x + cell.y));
        case TMXOrientation::Hexagonal: break;
    }
    return 0;
}

// Cells

std::optional<int> KxTMXLayerEx::indexOf(Point cell) const {
    const bool inside = cell.x >= 0 && cell.x < m_layerSize.width && cell.y >= 0 && cell.y < m_layerSize.height;
    if (!inside) return {};
    // Fractions are cut off: in a layer 10 wide, cell 3, 2 has index 23, and cellOf turns 23 back
    // into 3, 2.
    const int index = static_cast<int>(cell.y) * static_cast<int>(m_layerSize.width) + static_cast<int>(cell.x);
    // The array is empty after releaseMap, and then no cell has an index.
    return index < std::ssize(m_tiles) ? std::optional(index) : std::nullopt;
}

Point KxTMXLayerEx::cellOf(int index) const {
    const auto columns = static_cast<int>(m_layerSize.width);
    return {index % columns, index / columns};
}

size_t KxTMXLayerEx::quadIndexOf(int index) const {
    // Counts the quads of earlier cells, which is the quad's own place or, if it has none, the
    // place to insert it. For cells 2, 5, 9, index 5 gives 1 and index 6 gives 2.
    return std::lower_bound(m_atlasIndexArray.begin(), m_atlasIndexArray.end(), index) - m_atlasIndexArray.begin();
}

bool KxTMXLayerEx::hasQuad(int index) const {
    return std::binary_search(m_atlasIndexArray.begin(), m_atlasIndexArray.end(), index);
}

uint32_t KxTMXLayerEx::tileGIDAt(Point cell, uint32_t* flags) const {
    const auto index = indexOf(cell);
    // A cell outside the layer reads as empty, with no flags.
    const uint32_t value = index ? m_tiles[*index] : 0;
    if (flags) *flags = value & kTMXFlipMask;
    return value & kTMXGidMask;
}

engine::Sprite* KxTMXLayerEx::tileAt(Point cell) {
    if (tileGIDAt(cell) == 0) return nullptr;
    // A gid other than 0 proves that the cell has an index, so it can be read unchecked.
    const int index = *indexOf(cell);
    if (auto* existing = childByTag<engine::Sprite>(index)) return existing;

    engine::Sprite* sprite = engine::Sprite::create();
    setupTileSprite(*sprite, index);
    sprite->setProgram(program());
    // The cell index serves as tag, to find the sprite and its quad again, and as z order, to draw
    // it in its cell's turn. The quad stays in the batch, and drawTiles passes over it.
    SpriteBatch::addChild(sprite, index, index);
    m_quadsChanged = true;
    return sprite;
}

void KxTMXLayerEx::setTileGID(uint32_t gid, Point cell, uint32_t flags) {
    if (gid == 0) return removeTileAt(cell);
    const auto index = indexOf(cell);
    if (!engine::verify(index && (gid & kTMXGidMask) >= m_tileset->firstGid)) return;

    // The gid is stored first because quadFor reads it back from the array. It may already carry
    // flip bits, which join those in `flags`.
    m_tiles[*index] = gid | (flags & kTMXFlipMask);
    const size_t quadIndex = quadIndexOf(*index);
    if (hasQuad(*index)) {
        updateQuad(quadFor(*index), quadIndex);
    } else {
        // The quad and its cell index go in at the same place, so the two arrays stay parallel.
        insertQuad(quadFor(*index), quadIndex);
        m_atlasIndexArray.insert(m_atlasIndexArray.begin() + static_cast<ptrdiff_t>(quadIndex), *index);
    }
    if (auto* sprite = childByTag<engine::Sprite>(*index)) setupTileSprite(*sprite, *index);
}

void KxTMXLayerEx::removeTileAt(Point cell) {
    const auto index = indexOf(cell);
    if (!index) return;
    clearCell(*index);
    // The base version is enough, since the cell has been cleared already.
    if (engine::Node* sprite = childByTag(*index)) SpriteBatch::removeChild(sprite);
}

void KxTMXLayerEx::removeChild(engine::Node* tile, bool cleanUp) {
    if (!tile || tile->parent() != this) return;
    // A child's tag is its cell index, so taking a sprite out empties its cell too.
    clearCell(tile->tag());
    SpriteBatch::removeChild(tile, cleanUp);
}

void KxTMXLayerEx::clearCell(int index) {
    if (!hasQuad(index)) return;
    // The place is looked up before either array changes, as both removals need it.
    const size_t quadIndex = quadIndexOf(index);
    removeQuad(quadIndex);
    m_atlasIndexArray.erase(m_atlasIndexArray.begin() + static_cast<ptrdiff_t>(quadIndex));
    if (index < std::ssize(m_tiles)) m_tiles[index] = 0;
}

void KxTMXLayerEx::releaseMap() {
    // Without the indices a sprite could no longer be told from its quad, so those quads go first.
    for (const auto& sprite : children()) clearCell(sprite->tag());
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<uint32_t>().swap(m_tiles);
    std::vector<int>().swap(m_atlasIndexArray);
}

// Drawing

void KxTMXLayerEx::setupTileSprite(engine::Sprite& sprite, int index) const {
    const uint32_t gid = m_tiles[index];
    const Point cell = cellOf(index);
    const bool horizontal = gid & kTMXFlippedHorizontally;
    const bool vertical = gid & kTMXFlippedVertically;
    const engine::Rect rect = m_tileset->rectForGID(gid);
    sprite.initWithTexture(texture(), rect);
    sprite.setOpacity(m_opacity);
    sprite.setDepth(vertexZForPos(cell));

    if (gid & kTMXFlippedDiagonally) {
        // A diagonal flip is a quarter turn, of the mirrored picture unless exactly one other flip undoes that.
        sprite.setAnchor({0.5f, 0.5f});
        // The anchor is the centre, and a quarter turn swaps the sides: a picture of 32 by 64 is
        // centred 32 across and 16 up, so the turned picture starts at the cell's corner.
        sprite.setPosition(positionAt(cell) + Point{rect.size.height / 2, rect.size.width / 2});
        sprite.setRotation(horizontal ? 90 : 270);
        // A diagonal flip alone turns the mirrored picture by 270 degrees; with a horizontal flip
        // it is a plain turn by 90.
        sprite.setFlippedX(horizontal == vertical);
        sprite.setFlippedY(false);
    } else {
        sprite.setAnchor({0, 0});
        sprite.setPosition(positionAt(cell) + Point{m_tileset->tileOffset.x, -m_tileset->tileOffset.y});
        // The reused sprite still has the pose of the tile before, so rotation and flips are set
        // even when there are none.
        sprite.setRotation(0);
        sprite.setFlippedX(horizontal);
        sprite.setFlippedY(vertical);
    }
}

engine::Quad KxTMXLayerEx::quadFor(int index) {
    setupTileSprite(*m_reusedTile, index);
    engine::Quad quad = m_reusedTile->quad();
    for (engine::Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        // The batch has no transform for single tiles, so the corners are moved into the layer's
        // space here.
        const Point placed = m_reusedTile->toParentTransform().apply(Point{corner->x, corner->y});
        corner->x = placed.x;
        corner->y = placed.y;
    }
    m_quadsChanged = true;
    return quad;
}

void KxTMXLayerEx::visit() {
    if (!isVisible()) return;
    // Setting depths touches every quad and sprite, so it waits for the flag that quadFor and
    // tileAt raise. In a layer of z order 3 they all get -3.
    if (std::exchange(m_quadsChanged, false)) {
        const float depth = -static_cast<float>(zOrder());
        for (engine::Quad& quad : quads()) quad.setDepth(depth);
        for (const auto& sprite : children()) static_cast<engine::Sprite&>(*sprite).setDepth(depth);
    }
    engine::Renderer::instance().pushMatrix();
    applyTransform();
    drawTiles();
    engine::Renderer::instance().popMatrix();
}

/// Each sprite draws in the place of its cell's quad, so that tall tiles still overlap in the right order. Quads that
/// lie wholly outside the view are left out, and the others keep their order.
void KxTMXLayerEx::drawTiles() {
    engine::Renderer& renderer = engine::Renderer::instance();
    const std::span<const engine::Quad> all = quads();
    const engine::Rect view = grown(renderer.visibleArea(), std::max(m_mapTileSize.width, m_mapTileSize.height));
    const auto shows = [&](const engine::Quad& quad) { return view.intersects(boundsOf(quad)); };
    // The first quad that has been neither drawn nor replaced by a sprite.
    size_t next = 0;
    const auto drawUpTo = [&](size_t end) {
        // Neighbouring visible quads share one draw call: if only the third of four is hidden, the
        // first two go together and the last goes alone.
        for (size_t first = next; first < end;) {
            while (first < end && !shows(all[first])) ++first;
            size_t last = first;
            while (last < end && shows(all[last])) ++last;
            renderer.drawQuads(all.subspan(first, last - first), texture(), program());
            first = last;
        }
    };

    // The merge below moves forward only, so the sprites must come in the order of their cells.
    sortChildren();
    for (const auto& sprite : children()) {
        // A sprite without a quad, as after releaseMap, counts as standing behind the last one, so
        // all remaining quads are drawn before it.
        const size_t replaced = hasQuad(sprite->tag()) ? quadIndexOf(sprite->tag()) : all.size();
        drawUpTo(std::max(next, replaced));
        // With quads for cells 2, 5, 9 and a sprite on cell 5, quad 0 is drawn, then the sprite,
        // and `next` becomes 2, so quad 1 is left out. The outer max keeps `next` from going back.
        next = std::max(next, std::min(replaced + 1, all.size()));
        sprite->visit();
    }
    drawUpTo(all.size());
}

}  // namespace nsTavixsuport
