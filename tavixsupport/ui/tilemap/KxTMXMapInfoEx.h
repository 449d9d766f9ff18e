#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/XmlReader.h"
#include "tavixsupport/ui/tilemap/KxTMXLayerInfoEx.h"
#include "tavixsupport/ui/tilemap/KxTMXObjectGroupEx.h"
#include "tavixsupport/ui/tilemap/KxTMXTilesetInfoEx.h"

namespace nsTavixsuport {

/// Reads a TMX map, with any external tilesets, into a description from which map nodes are built.
class KxTMXMapInfoEx : public engine::Object, private engine::XmlHandler {
public:
    /// Null when the map, or a tileset file that it names, is missing or malformed.
    static KxTMXMapInfoEx* formatWithTMXFile(const std::string& file);
    static KxTMXMapInfoEx* formatWithXML(std::string_view xml, const std::string& resourcePath);

    bool initWithTMXFile(const std::string& file);
    bool initWithXML(std::string_view xml, const std::string& resourcePath);
    bool parseXMLFile(const std::string& file);
    bool parseXMLString(std::string_view text);

    TMXOrientation orientation = TMXOrientation::Orthogonal;
    engine::Size mapSize;   ///< In tiles.
    engine::Size tileSize;  ///< In pixels.
    std::vector<engine::Ref<KxTMXLayerInfoEx>> layers;
    std::vector<engine::Ref<KxTMXTilesetInfoEx>> tilesets;
    std::vector<engine::Ref<KxTMXObjectGroupEx>> objectGroups;
    TMXProperties properties;
    std::map<uint32_t, TMXProperties> tileProperties;
    std::string tmxFileName;  ///< As the caller passed it.
    std::string resources;    ///< The folder of a map that was given as text.

private:
    /// What a "property" element belongs to.
    enum class ParentElement { None, Map, Layer, ObjectGroup, Object, Tile };
    using Attributes = engine::XmlAttributes;

    void startElement(const std::string& name, const Attributes& attributes) override;
    void endElement(const std::string& name) override;
    void textHandler(const std::string& text) override;

    void readMap(const Attributes& attributes);
    void readTileset(const Attributes& attributes);
    void readExternalTileset(const std::string& source, uint32_t firstGid);
    void readTileOffset(const Attributes& attributes);
    void readImage(const Attributes& attributes);
    void readTile(const Attributes& attributes);
    void readLayer(const Attributes& attributes);
    void readData(const Attributes& attributes);
    void readObjectGroup(const Attributes& attributes);
    void readObject(const Attributes& attributes);
    void readPolygon(const Attributes& attributes);
    void readProperty(const Attributes& attributes);
    void finishData();

    TMXProperties* parentProperties();
    std::string pathBeside(const std::string& file, const std::string& source) const;
    bool isReadingExternalTileset() const { return m_currentFile != tmxFileName; }

    ParentElement m_parentElement = ParentElement::None;
    uint32_t m_parentGid = 0;
    bool m_inTileset = false;
    bool m_compressed = false;
    bool m_storingCharacters = false;
    bool m_damaged = false;
    std::string m_currentString;
    uint64_t m_cellsRead = 0;
    uint32_t m_currentFirstGid = 0;
    std::string m_currentFile;
};

}  // namespace nsTavixsuport
