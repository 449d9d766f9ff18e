/*
 * Builds a node tree from a parsed map description and draws it, clipped if asked. `init` copies
 * the map's data and creates a child for each visible layer, choosing the layer's tileset by the
 * highest tile id in it. That choice comes before the layer is created, because creation takes the
 * tiles out of the description. Lookups by name return the first match or null.
 */
#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"

#include "engine/render/Renderer.h"

namespace nsTavixsuport {
namespace {

/// The last tileset that one of the layer's cells can belong to; null for an empty layer.
KxTMXTilesetInfoEx* tilesetForLayer(const KxTMXLayerInfoEx& layer, const KxTMXMapInfoEx& map) {
    uint32_t highest = 0;
    // Without the mask, the flip flags in the top bits would make a flipped tile look like a huge
    // id.
    for (const uint32_t gid : layer.tiles) highest = std::max(highest, gid & kTMXGidMask);
    if (highest == 0) return nullptr;

    // Searching from the back relies on tilesets being listed by ascending first id. With first
    // ids 1 and 65, a highest id of 70 picks the second and 64 the first.
    const auto found = std::find_if(map.tilesets.rbegin(), map.tilesets.rend(),
                                    [&](const auto& tileset) { return tileset->firstGid <= highest; });
    return found == map.tilesets.rend() ? nullptr : found->get();
}

}  // namespace

KxTMXTiledMapEx* KxTMXTiledMapEx::create(const std::string& file, KxTMXMapInfoEx** info) {
    KxTMXMapInfoEx* description = KxTMXMapInfoEx::formatWithTMXFile(file);
    if (info) *info = description;
    return engine::create<KxTMXTiledMapEx>(description);
}

KxTMXTiledMapEx* KxTMXTiledMapEx::createWithXML(std::string_view xml, const std::string& resourcePath) {
    return engine::create<KxTMXTiledMapEx>(KxTMXMapInfoEx::formatWithXML(xml, resourcePath));
}

bool KxTMXTiledMapEx::init(KxTMXMapInfoEx* info) {
    if (!info) return false;
    m_mapSize = info->mapSize;
    m_tileSize = info->tileSize;
    m_mapOrientation = info->orientation;
    m_objectGroups = info->objectGroups;
    m_properties = info->properties;
    m_tileProperties = info->tileProperties;

    for (const auto& layerInfo : info->layers) {
        if (!layerInfo->visible) continue;
        KxTMXLayerEx* layer = KxTMXLayerEx::create(tilesetForLayer(*layerInfo, *info), *layerInfo, *info);
        if (!layer) continue;
        // Taken from the children rather than from the layer's place in the file, so skipped
        // layers leave no gaps.
        const int index = childCount();
        addChild(layer, index, index);
        // Width and height grow separately: layers of 320 by 64 and 64 by 480 give 320 by 480.
        setContentSize({std::max(contentSize().width, layer->contentSize().width),
                        std::max(contentSize().height, layer->contentSize().height)});
    }
    return true;
}

KxTMXLayerEx* KxTMXTiledMapEx::layerNamed(std::string_view name) const {
    for (const auto& child : children()) {
        auto* layer = dynamic_cast<KxTMXLayerEx*>(child.get());
        if (layer && layer->layerName() == name) return layer;
    }
    return nullptr;
}

KxTMXObjectGroupEx* KxTMXTiledMapEx::objectGroupNamed(std::string_view name) const {
    for (const auto& group : m_objectGroups) {
        if (group->name == name) return group;
    }
    return nullptr;
}

const TMXProperties* KxTMXTiledMapEx::propertiesForGID(uint32_t gid) const {
    const auto found = m_tileProperties.find(gid);
    return found == m_tileProperties.end() ? nullptr : &found->second;
}

bool KxTMXTiledMapEx::SetClipRect(const engine::Rect& rect) {
    m_clipRect = rect;
    return true;
}

bool KxTMXTiledMapEx::SetClippingToBounds(bool clipping) {
    m_clippingToBounds = clipping;
    return true;
}

void KxTMXTiledMapEx::visit() {
    if (!isVisible()) return;
    if (m_clippingToBounds && parent()) engine::Renderer::instance().setScissor(m_clipRect);
    Node::visit();
    // The scissor belongs to the shared renderer, so it is lifted after the children or later
    // nodes would be clipped too.
    if (m_clippingToBounds) engine::Renderer::instance().disableScissor();
}

}  // namespace nsTavixsuport
