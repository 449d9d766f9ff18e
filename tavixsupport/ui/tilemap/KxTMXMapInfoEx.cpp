/*
 * Turns the XML of a TMX map into lists of layers, tilesets, object groups and properties. A table
 * picks the method for each opening element, which appends a record or fills the latest one.
 * `m_parentElement` remembers what a following property belongs to, and tile data gathers in
 * `m_currentString` until its element closes. An external tileset is parsed by the same object in
 * a nested run, so it shares this state with the map. Element handlers return nothing, so a bad
 * external file is reported through `m_damaged`, which makes the enclosing parse fail.
 */
#include "tavixsupport/ui/tilemap/KxTMXMapInfoEx.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "tavixsupport/file/cFileSupport.h"
#include "tavixsupport/ui/tilemap/TMXTileData.h"

namespace nsTavixsuport {
namespace {

/// No size or coordinate of a real map comes near this, and sums and products of such values stay within range.
constexpr double kLargestMeasure = 1e6;
/// In all layers together. A few compressed bytes could otherwise ask for gigabytes.
constexpr uint64_t kMostCells = 1024 * 1024;

/// The number that a text starts with; 0 when there is none.
template <class Number>
Number leadingNumber(std::string_view text) {
    // Stays 0 when nothing can be parsed or the number overflows its type. "16px" gives 16, but a
    // leading space or plus sign gives 0.
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float measure(std::string_view text) {
    // NaN is tested for because clamp would let it through, and casting it to an integer later is
    // undefined. Infinity clamps to 1e6.
    const auto value = leadingNumber<double>(text);
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargestMeasure, kLargestMeasure));
}

// Negative values are raised to 0 before the cast, which is undefined for -1 and below: "-4" gives
// 0 and "16.9" gives 16.
unsigned count(std::string_view text) {
    return static_cast<unsigned>(std::max(0.f, measure(text)));
}

engine::Point pointOf(const engine::XmlAttributes& attributes) {
    return {measure(attributes.text("x")), measure(attributes.text("y"))};
}

engine::Size sizeOf(const engine::XmlAttributes& attributes, std::string_view width, std::string_view height) {
    return {count(attributes.text(width)), count(attributes.text(height))};
}

// Each part loses its fraction before the sum: 10.7 with an offset of 5.6 is stored as "15", not
// "16".
void storePosition(TMXProperties& values, engine::Point position, engine::Point groupOffset) {
    values["x"] = std::to_string(static_cast<int64_t>(position.x) + static_cast<int64_t>(groupOffset.x));
    values["y"] = std::to_string(static_cast<int64_t>(position.y) + static_cast<int64_t>(groupOffset.y));
}

}  // namespace

KxTMXMapInfoEx* KxTMXMapInfoEx::formatWithTMXFile(const std::string& file) {
    return engine::create<KxTMXMapInfoEx, &KxTMXMapInfoEx::initWithTMXFile>(file);
}

KxTMXMapInfoEx* KxTMXMapInfoEx::formatWithXML(std::string_view xml, const std::string& resourcePath) {
    return engine::create<KxTMXMapInfoEx, &KxTMXMapInfoEx::initWithXML>(xml, resourcePath);
}

bool KxTMXMapInfoEx::initWithTMXFile(const std::string& file) {
    // Equal names mean that the map itself is being read, so both are set before parsing. A map
    // given as text starts with both empty, which means the same.
    tmxFileName = m_currentFile = file;
    return parseXMLFile(file);
}

bool KxTMXMapInfoEx::initWithXML(std::string_view xml, const std::string& resourcePath) {
    resources = resourcePath;
    return parseXMLString(xml);
}

bool KxTMXMapInfoEx::parseXMLFile(const std::string& file) {
    return engine::readXmlFile(file, *this) && !m_damaged;
}

bool KxTMXMapInfoEx::parseXMLString(std::string_view text) {
    return engine::readXml(text, *this) && !m_damaged;
}

void KxTMXMapInfoEx::startElement(const std::string& name, const Attributes& attributes) {
    static const std::map<std::string, void (KxTMXMapInfoEx::*)(const Attributes&)> kReaders = {
        {"map", &KxTMXMapInfoEx::readMap},
        {"tileset", &KxTMXMapInfoEx::readTileset},
        {"tileoffset", &KxTMXMapInfoEx::readTileOffset},
        {"image", &KxTMXMapInfoEx::readImage},
        {"tile", &KxTMXMapInfoEx::readTile},
        {"layer", &KxTMXMapInfoEx::readLayer},
        {"data", &KxTMXMapInfoEx::readData},
        {"objectgroup", &KxTMXMapInfoEx::readObjectGroup},
        {"object", &KxTMXMapInfoEx::readObject},
        {"polygon", &KxTMXMapInfoEx::readPolygon},
        {"property", &KxTMXMapInfoEx::readProperty},
    };
    if (const auto reader = kReaders.find(name); reader != kReaders.end()) (this->*reader->second)(attributes);
}

void KxTMXMapInfoEx::endElement(const std::string& name) {
    if (name == "data") {
        finishData();
    } else if (name == "object") {
        // Going back to the group lets the next object in and sends later properties to the group.
        m_parentElement = objectGroups.empty() ? ParentElement::None : ParentElement::ObjectGroup;
    } else if (name == "tileset") {
        m_inTileset = false;
        m_parentElement = ParentElement::None;
    } else if (name == "map" || name == "layer" || name == "objectgroup") {
        m_parentElement = ParentElement::None;
    }
}

void KxTMXMapInfoEx::textHandler(const std::string& text) {
    if (m_storingCharacters) m_currentString += text;
}

void KxTMXMapInfoEx::readMap(const Attributes& attributes) {
    if (const std::string version = attributes.text("version"); version != "1.0") {
        engine::log("TMX map %s has version \"%s\"", tmxFileName.c_str(), version.c_str());
    }
    const std::string kind = attributes.text("orientation");
    orientation = kind == "isometric"   ? TMXOrientation::Isometric
                  : kind == "hexagonal" ? TMXOrientation::Hexagonal
                                        : TMXOrientation::Orthogonal;
    mapSize = sizeOf(attributes, "width", "height");
    tileSize = sizeOf(attributes, "tilewidth", "tileheight");
    m_parentElement = ParentElement::Map;
}

void KxTMXMapInfoEx::readTileset(const Attributes& attributes) {
    // Keeps a property of the tileset itself from landing on the element read before it.
    m_parentElement = ParentElement::None;
    const auto firstGid = leadingNumber<uint32_t>(attributes.text("firstgid"));
    if (const std::string source = attributes.text("source"); !source.empty()) {
        readExternalTileset(source, firstGid);
        return;
    }

    const auto tileset = engine::make<KxTMXTilesetInfoEx>();
    tileset->name = attributes.text("name");
    tileset->firstGid = firstGid;
    tileset->spacing = count(attributes.text("spacing"));
    tileset->margin = count(attributes.text("margin"));
    tileset->tileSize = sizeOf(attributes, "tilewidth", "tileheight");
    // A tileset file does not know its place in the map, so its first id is the one that
    // `readExternalTileset` kept from the map's element.
    if (isReadingExternalTileset()) {
        tileset->sourceFile = cFileSupport::GetInstance()->GetFileName(m_currentFile);
        tileset->firstGid = std::exchange(m_currentFirstGid, 0);
    }
    tilesets.push_back(tileset);
    m_inTileset = true;
}

void KxTMXMapInfoEx::readExternalTileset(const std::string& source, uint32_t firstGid) {
    const std::string path = cFileSupport::GetInstance()->GetPath(pathBeside(tmxFileName, source));
    // A tileset file that names a file in its turn, or a map that names itself, could be read without end.
    if (isReadingExternalTileset() || path == tmxFileName) {
        m_damaged = true;
        return;
    }
    // Both must be set before the nested parse: its `readTileset` takes the id, and its
    // `readImage` resolves pictures from the tileset's folder. The name is put back afterwards, or
    // the rest of the map would count as external.
    m_currentFirstGid = firstGid;
    m_currentFile = path;
    if (!parseXMLFile(path)) m_damaged = true;
    m_currentFile = tmxFileName;
}

void KxTMXMapInfoEx::readTileOffset(const Attributes& attributes) {
    if (!tilesets.empty()) tilesets.back()->tileOffset = pointOf(attributes);
}

void KxTMXMapInfoEx::readImage(const Attributes& attributes) {
    if (m_inTileset) tilesets.back()->sourceImage = pathBeside(m_currentFile, attributes.text("source"));
}

void KxTMXMapInfoEx::readTile(const Attributes& attributes) {
    // Layer data can hold "tile" elements too; those describe no tileset tile and are passed over.
    if (!m_inTileset) return;
    // Ids in the file count from 0 within their tileset: with a first id of 65, tile 3 becomes 68.
    m_parentGid = tilesets.back()->firstGid + leadingNumber<uint32_t>(attributes.text("id"));
    tileProperties[m_parentGid].clear();
    m_parentElement = ParentElement::Tile;
}

void KxTMXMapInfoEx::readLayer(const Attributes& attributes) {
    const auto layer = engine::make<KxTMXLayerInfoEx>();
    layer->name = attributes.text("name");
    layer->layerSize = sizeOf(attributes, "width", "height");
    layer->visible = attributes.text("visible") != "0";
    // Without an opacity the layer keeps 255. The clamp holds the product within a byte: "0.5"
    // gives 127 and "3" gives 255.
    if (const std::string opacity = attributes.text("opacity"); !opacity.empty()) {
        layer->opacity = static_cast<uint8_t>(255 * std::clamp(measure(opacity), 0.f, 1.f));
    }
    layer->offset = pointOf(attributes);
    layers.push_back(layer);
    m_parentElement = ParentElement::Layer;
}

void KxTMXMapInfoEx::readData(const Attributes& attributes) {
    const std::string compression = attributes.text("compression");
    m_compressed = compression == "gzip" || compression == "zlib";
    // Text is collected only for a layer's base64 data, plain or packed with gzip or zlib. With
    // anything else the layer keeps no tiles.
    m_storingCharacters = m_parentElement == ParentElement::Layer && attributes.text("encoding") == "base64" &&
                          (m_compressed || compression.empty());
}

void KxTMXMapInfoEx::finishData() {
    if (!std::exchange(m_storingCharacters, false)) return;
    KxTMXLayerInfoEx& layer = *layers.back();
    // Widened before multiplying, since two sides of 1e6 make 1e12, too much for 32 bits.
    const auto cells = static_cast<uint64_t>(layer.layerSize.width) * static_cast<uint64_t>(layer.layerSize.height);
    // A layer that would exceed the limit stays empty and uses up none of it, so a smaller one
    // after it can still be read. A single layer of 1024 by 1024 just fits.
    if (m_cellsRead + cells <= kMostCells) {
        m_cellsRead += cells;
        layer.tiles = decodeTileData(m_currentString, m_compressed, cells);
    }
    m_currentString.clear();
    if (layer.tiles.empty()) engine::log("TMX layer %s has no usable tile data", layer.name.c_str());
}

void KxTMXMapInfoEx::readObjectGroup(const Attributes& attributes) {
    const auto group = engine::make<KxTMXObjectGroupEx>();
    const engine::Point offset = pointOf(attributes);
    group->name = attributes.text("name");
    // Needs the tile size from `readMap`: an offset of 2 tiles of 32 pixels becomes 64.
    group->positionOffset = {offset.x * tileSize.width, offset.y * tileSize.height};
    // The signed size gives "-1" for a group ahead of the first layer instead of wrapping round.
    // Hidden layers count too, so this is no child index of the map node.
    group->properties["order"] = std::to_string(std::ssize(layers) - 1);
    objectGroups.push_back(group);
    m_parentElement = ParentElement::ObjectGroup;
}

void KxTMXMapInfoEx::readObject(const Attributes& attributes) {
    if (m_parentElement != ParentElement::ObjectGroup) return;
    KxTMXObjectGroupEx& group = *objectGroups.back();
    TMXProperties& values = group.objects.emplace_back().values;
    for (const char* key : {"name", "type", "width", "height", "gid"}) values[key] = attributes.text(key);
    storePosition(values, pointOf(attributes), group.positionOffset);
    m_parentElement = ParentElement::Object;
}

void KxTMXMapInfoEx::readPolygon(const Attributes& attributes) {
    if (m_parentElement != ParentElement::Object) return;
    KxTMXObjectGroupEx& group = *objectGroups.back();
    std::istringstream corners(attributes.text("points"));
    for (std::string corner; corners >> corner;) {
        const size_t comma = corner.find(',');
        // `measure` stops at the comma, so "32,16" gives 32, then 16 from the rest. A corner
        // without a comma gets y 0.
        const engine::Point point{measure(corner), comma == std::string::npos ? 0 : measure(corner.substr(comma + 1))};
        storePosition(group.objects.back().points.emplace_back(), point, group.positionOffset);
    }
}

void KxTMXMapInfoEx::readProperty(const Attributes& attributes) {
    if (TMXProperties* owner = parentProperties()) (*owner)[attributes.text("name")] = attributes.text("value");
}

// A state is entered only once its record has been appended, so `back()` finds one. The pointer
// leads into containers that grow during parsing, so it is for immediate use.
TMXProperties* KxTMXMapInfoEx::parentProperties() {
    switch (m_parentElement) {
        case ParentElement::Map: return &properties;
        case ParentElement::Layer: return &layers.back()->properties;
        case ParentElement::ObjectGroup: return &objectGroups.back()->properties;
        case ParentElement::Object: return &objectGroups.back()->objects.back().values;
        case ParentElement::Tile: return &tileProperties[m_parentGid];
        case ParentElement::None: break;
    }
    return nullptr;
}

std::string KxTMXMapInfoEx::pathBeside(const std::string& file, const std::string& source) const {
    // "maps/a/level.tmx" and "tiles.png" give "maps/a/tiles.png". Only a file name without a
    // folder falls back to `resources`.
    if (const size_t slash = file.rfind('/'); slash != std::string::npos) return file.substr(0, slash + 1) + source;
    return resources.empty() ? source : resources + "/" + source;
}

}  // namespace nsTavixsuport
