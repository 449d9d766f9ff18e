#pragma once

#include "tavixsupport/ui/tilemap/KxTMXLayerEx.h"

namespace nsTavixsuport {

/// A TMX map as a node: one child for each visible tile layer, and the map's objects and properties.
class KxTMXTiledMapEx : public engine::Node {
public:
    using ObjectGroups = std::vector<engine::Ref<KxTMXObjectGroupEx>>;

    /// Null when the file cannot be read and parsed. `info` receives the description, which is autoreleased.
    static KxTMXTiledMapEx* create(const std::string& file, KxTMXMapInfoEx** info = nullptr);
    static KxTMXTiledMapEx* createWithXML(std::string_view xml, const std::string& resourcePath);
    bool init(KxTMXMapInfoEx* info);

    KxTMXLayerEx* layerNamed(std::string_view name) const;
    KxTMXObjectGroupEx* objectGroupNamed(std::string_view name) const;
    const std::string* propertyNamed(std::string_view name) const { return findProperty(m_properties, name); }
    const TMXProperties* propertiesForGID(uint32_t gid) const;

    /// In world points. It applies while clipping is on.
    bool SetClipRect(const engine::Rect& rect);
    bool SetClippingToBounds(bool clipping);

    engine::Size mapSize() const { return m_mapSize; }
    void setMapSize(engine::Size tiles) { m_mapSize = tiles; }
    engine::Size tileSize() const { return m_tileSize; }
    void setTileSize(engine::Size pixels) { m_tileSize = pixels; }
    TMXOrientation mapOrientation() const { return m_mapOrientation; }
    void setMapOrientation(TMXOrientation orientation) { m_mapOrientation = orientation; }
    const ObjectGroups& objectGroups() const { return m_objectGroups; }
    void setObjectGroups(ObjectGroups groups) { m_objectGroups = std::move(groups); }
    const TMXProperties& properties() const { return m_properties; }
    void setProperties(TMXProperties properties) { m_properties = std::move(properties); }

    void visit() override;

private:
    engine::Size m_mapSize;
    engine::Size m_tileSize;
    TMXOrientation m_mapOrientation = TMXOrientation::Orthogonal;
    ObjectGroups m_objectGroups;
    TMXProperties m_properties;
    std::map<uint32_t, TMXProperties> m_tileProperties;
    engine::Rect m_clipRect;
    bool m_clippingToBounds = false;
};

}  // namespace nsTavixsuport
