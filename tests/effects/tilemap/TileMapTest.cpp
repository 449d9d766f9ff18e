/*
 * Builds small TMX maps, tilesets and a TGA level from text and generated pictures, loads them
 * through the tile map classes, and checks what is drawn and what the layers report. The helpers
 * nest: cell numbers become bytes, then compressed base64 in a data element, then a layer, then a
 * map. The fixture supplies tiles.png and gathers the log. Pixels are read with y counted up from
 * the bottom, while TMX rows count down: row 0 of a 2 x 2 map covers y 32 to 64.
 */
#include "common/codec/Base64.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "tavixsupport/file/cDataProcess.h"
#include "tavixsupport/ui/tilemap/KxParallaxNodeEx.h"
#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"
#include "tavixsupport/ui/tilemap/KxTileMapAtlasEx.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace nsTavixsuport;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string base64(std::string_view bytes) {
    std::string text;
    nsCommon::Base64::encode(bytes, text, true);
    return text;
}

std::string bytesOf(const std::vector<uint32_t>& cells) {
    return {reinterpret_cast<const char*>(cells.data()), cells.size() * sizeof(uint32_t)};
}

std::string zlibData(const std::vector<uint32_t>& cells) {
    return "<data encoding='base64' compression='zlib'>\n " +
           base64(cDataProcess::CompressData(bytesOf(cells), cDataProcess::kZlib)) + "\n</data>";
}

// Takes any side and never compares it with the number of cells in the content; the test of
// damaged layers depends on that.
std::string layerXml(const std::string& name, int side, const std::string& content, const std::string& more = {}) {
    const std::string size = std::to_string(side);
    return "<layer name='" + name + "' width='" + size + "' height='" + size + "' " + more + ">" + content + "</layer>";
}

/// A map of 2 × 2 cells of 32 × 32, whose tileset is "tiles.png".
std::string squareMap(const std::string& content, const std::string& inTileset = {}) {
    return "<map version='1.0' orientation='orthogonal' width='2' height='2' tilewidth='32' tileheight='32'>"
           "<tileset firstgid='1' name='squares' tilewidth='32' tileheight='32'><image source='tiles.png'/>" +
           inTileset + "</tileset>" + content + "</map>";
}

class TileMapTest : public EngineTest {
protected:
    /// Two tiles: a red one with a white mark on its top edge, left of the middle, and a green one.
    TileMapTest() {
        Image tiles(64, 32);
        for (int y = 0; y < 32; ++y) {
            // The mark covers x 8 to 15 and y 0 to 7 from the top left. It is off both centre
            // lines and off the diagonal, so each of the eight flips puts it somewhere else.
            for (int x = 0; x < 64; ++x) tiles.setPixel(x, y, x >= 32 ? kGreen : x / 8 == 1 && y < 8 ? kWhite : kRed);
        }
        writeImage("tiles.png", tiles);
        setLogSink([this](std::string_view line) { logged += line; });
    }
    // The sink holds a pointer to this fixture, so it has to be taken out before logged is
    // destroyed.
    ~TileMapTest() override { setLogSink({}); }

    /// An 8 × 8 isometric map, with its tileset of diamonds in another folder.
    void writeIsland() const {
        constexpr std::array<Color4, 3> kColors = {{{70, 150, 70}, {60, 110, 200}, {220, 190, 110}}};
        Image diamonds(2 + 3 * 66, 36);
        for (int tile = 0; tile < 3; ++tile) {
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 64; ++x) {
                    if (std::abs(x - 31.5) + 2 * std::abs(y - 15.5) > 32) continue;
                    const bool mark = x > 16 && x < 26 && y > 10 && y < 15;
                    diamonds.setPixel(2 + tile * 66 + x, 2 + y, mark ? kWhite : kColors[tile]);
                }
            }
        }
        writeImage("map/sets/ground.png", diamonds);
        writeFile("map/sets/ground.tsx",
                  "<tileset name='ground' tilewidth='64' tileheight='32' spacing='2' margin='2'>"
                  "<image source='ground.png' width='200' height='36'/>"
                  "<tile id='1'><properties><property name='wet' value='yes'/></properties></tile></tileset>");

        std::vector<uint32_t> ground(64), road(64);
        // The map numbers this tileset from gid 5, so 5, 6 and 7 are its green, blue and sandy
        // tiles. Column 0 and row 7 get 6, the rest 5.
        for (int i = 0; i < 64; ++i) ground[i] = i % 8 == 0 || i / 8 == 7 ? 6 : 5;
        for (int x = 2; x < 7; ++x) road[2 * 8 + x] = 7 | (x == 3 ? kTMXFlippedHorizontally : 0);
        for (int y = 3; y < 6; ++y) road[y * 8 + 6] = 7 | (y == 4 ? kTMXFlippedVertically : 0);
        writeFile("map/island/island.tmx",
                  "<map version='1.0' orientation='isometric' width='8' height='8' tilewidth='64' tileheight='32'>"
                  "<tileset firstgid='5' source='../sets/ground.tsx'/>" +
                      layerXml("ground", 8, zlibData(ground)) + layerXml("hidden", 8, zlibData(ground), "visible='0'") +
                      layerXml("road", 8, zlibData(road)) + "</map>");
    }

    std::string logged;
};

TEST_F(TileMapTest, AnIsometricMapIsDrawnClippedAndEdited) {
    writeIsland();
    KxTMXMapInfoEx* info = nullptr;
    KxTMXTiledMapEx* map = KxTMXTiledMapEx::create("map/island/island.tmx", &info);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(info->tilesets.at(0)->sourceFile, "ground.tsx");
    EXPECT_EQ(map->propertiesForGID(6)->at("wet"), "yes");
    EXPECT_EQ(map->contentSize(), Size(512, 256));
    EXPECT_EQ(map->layerNamed("hidden"), nullptr);
    show(map, {64, 352});
    saveScreen("isometric_map");

    KxTMXLayerEx* road = map->layerNamed("road");
    EXPECT_EQ(road->quads().front().topLeft.z, -1);
    EXPECT_EQ(road->positionAt({0, 0}), Point(224, 224));
    // Cell (6, 2) is 6 - 2 = 4 half tiles to the right of cell (0, 0) and 6 + 2 = 8 half tiles
    // below it: 224 + 4 * 32 = 352 and 224 - 8 * 16 = 96.
    EXPECT_EQ(road->positionAt({6, 2}), Point(352, 96));
    EXPECT_EQ(road->coordinateAt({352, 96}), Point(6, 2));

    const Point onRoad = map->toWorldSpace({352 + 32, 96 + 16});
    EXPECT_THAT(pixelAt(onRoad), IsColor({220, 190, 110}));
    road->removeTileAt({6, 2});
    EXPECT_EQ(road->tileGIDAt({6, 2}), 0U);
    EXPECT_THAT(pixelAt(onRoad), IsColor({70, 150, 70}));
    road->setTileGID(6, {6, 2});
    EXPECT_THAT(pixelAt(onRoad), IsColor({60, 110, 200}));

    // The rectangle is in screen coordinates: the point on the road is at x = 64 + 384 = 448,
    // beyond 400, and vanishes, though within the map it lies at 384.
    map->SetClipRect({0, 0, 400, 960});
    map->SetClippingToBounds(true);
    EXPECT_THAT(pixelAt(onRoad), IsColor(kBlack));
    EXPECT_THAT(pixelAt({320, 464}), IsColor({70, 150, 70}));
}

TEST_F(TileMapTest, FlipsAndTheTileOffsetMoveATile) {
    constexpr uint32_t kH = kTMXFlippedHorizontally, kV = kTMXFlippedVertically, kD = kTMXFlippedDiagonally;
    // Where the white mark ends up. The diagonal flip, which swaps the axes, comes first.
    const std::pair<uint32_t, Point> cases[] = {{0, {12, 60}},       {kH, {20, 60}},          {kV, {12, 36}},
                                                {kH | kV, {20, 36}}, {kD, {4, 52}},           {kD | kH, {28, 52}},
                                                {kD | kV, {4, 44}},  {kD | kH | kV, {28, 44}}};
    // Without a flip the centre of the mark is 12 from the left and 4 from the top, which gives
    // (12, 64 - 4) = (12, 60). The diagonal flip makes that 4 and 12, hence (4, 52); a horizontal
    // flip after it gives x = 32 - 4 = 28.
    for (const auto& [flags, white] : cases) {
        scene()->removeAllChildren();
        show(KxTMXTiledMapEx::createWithXML(squareMap(layerXml("a", 2, zlibData({1 | flags, 0, 0, 0}))), ""));
        EXPECT_THAT(pixelAt(white), IsColor(kWhite)) << std::hex << flags;
    }

    const std::string shifted = squareMap(layerXml("a", 2, zlibData({0, 2, 0, 0})), "<tileoffset x='4' y='8'/>");
    KxTMXLayerEx* layer = KxTMXTiledMapEx::createWithXML(shifted, "")->layerNamed("a");
    // TMX counts the offset downwards, so cell (1, 0) at (32, 32) moves to (32 + 4, 32 - 8). The
    // lookup takes it off again: (32, 32) becomes (28, 40), which is in cell (0, 0).
    EXPECT_EQ(layer->tileAt({1, 0})->position(), Point(36, 24));
    EXPECT_EQ(layer->coordinateAt({32, 32}), Point(0, 0));
}

TEST_F(TileMapTest, ATileSpriteStandsInForItsQuad) {
    const std::string automatic = "<properties><property name='vertex_depth' value='automatic'/></properties>";
    const std::string xml = squareMap(layerXml("a", 2, automatic + zlibData({2, 2, 2, 0})));
    KxTMXLayerEx* layer = show(KxTMXTiledMapEx::createWithXML(xml, ""))->layerNamed("a");
    EXPECT_EQ(layer->tileAt({1, 1}), nullptr);
    EXPECT_EQ(layer->tileAt({2, 0}), nullptr);
    Sprite* tile = layer->tileAt({1, 0});
    tile->setPosition(100, 100);
    layer->addChild(Sprite::create());
    EXPECT_EQ(layer->childCount(), 1);

    const Image frame = capture();
    // The moved tile shows at its new place, the other two stay in theirs, and the cell it left is
    // black at (40, 40): the quad must not be drawn beside the sprite.
    for (const Point shown : {Point{110, 110}, Point{10, 40}, Point{10, 10}}) {
        EXPECT_THAT(pixelAt(frame, shown), IsColor(kGreen));
    }
    EXPECT_THAT(pixelAt(frame, {40, 40}), IsColor(kBlack));
    tile->removeFromParent();
    // Removing the sprite clears its cell too, so the old quad does not come back.
    EXPECT_THAT(layer->tiles(), ElementsAre(2, 0, 2, 0));
    EXPECT_EQ(layer->quads().size(), 2U);
}

TEST_F(TileMapTest, OnlyTilesThatReachIntoTheViewAreSentAndTallOnesStillOverlap) {
    // A column of 60 cells, each with a picture five cells tall, white at the top. A lower row is drawn later, over
    // the pictures of those above.
    Image tall(32, 160);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 32; ++x) tall.setPixel(x, y, y < 32 ? kWhite : kGreen);
    }
    writeImage("tall.png", tall);
    const std::string xml =
        "<map version='1.0' orientation='orthogonal' width='1' height='60' tilewidth='32' tileheight='32'>"
        "<tileset firstgid='1' name='tall' tilewidth='32' tileheight='160'><image source='tall.png'/></tileset>"
        "<layer name='a' width='1' height='60'>" +
        zlibData(std::vector<uint32_t>(60, 1)) + "</layer></map>";
    // The cells span -480 to 1440, and the view 0 to 960. The white top at the bottom edge belongs to the tile of
    // the cell from -128 to -96; without it, the picture of the cell above would show green there.
    KxTMXTiledMapEx* map = show(KxTMXTiledMapEx::createWithXML(xml, ""), {0, -480});
    EXPECT_THAT(pixelAt({16, 8}), IsColor(kWhite));
    // 34 tiles show; those beyond the margin are left out.
    EXPECT_GE(Renderer::instance().quadCount(), 34);
    // A tile shows if its bottom edge lies from -128 to 928, and (928 + 128) / 32 + 1 = 34; the
    // bound leaves room for a few beyond the view.
    EXPECT_LT(Renderer::instance().quadCount(), 40);

    map->setPosition(0, 2000);
    EXPECT_THAT(pixelAt({16, 952}), IsColor(kBlack));
    EXPECT_EQ(Renderer::instance().quadCount(), 0);
}

TEST_F(TileMapTest, ObjectGroupsKnowTheirOrderAndOffsetTheirObjects) {
    const std::string layer = layerXml("a", 2, zlibData({1, 1, 1, 1}));
    const KxTMXTiledMapEx* map = KxTMXTiledMapEx::createWithXML(
        squareMap("<objectgroup name='under'/>" + layer + layer +
                  "<objectgroup name='over' x='1' y='2'><object name='gate' x='10.7' y='100'>"
                  "<properties><property name='effect' value='glow'/></properties><polygon points='0,0 5,-6'/>"
                  "</object></objectgroup>"
                  "<objectgroup name='set'><properties><property name='order' value='9'/></properties></objectgroup>"),
        "");
    // Without an order of its own a group gets the index of the last layer before it: -1 with
    // none, 1 after two. A stated order is kept.
    EXPECT_EQ(*map->objectGroupNamed("under")->propertyNamed("order"), "-1");
    EXPECT_EQ(*map->objectGroupNamed("over")->propertyNamed("order"), "1");
    EXPECT_EQ(*map->objectGroupNamed("set")->propertyNamed("order"), "9");

    const TMXObject& gate = *map->objectGroupNamed("over")->objectNamed("gate");
    // The group's offset counts in tiles: 10 + 1 * 32 = 42, with the fraction dropped, and 100 + 2
    // * 32 = 164. Properties are read like attributes, and an absent key gives an empty string.
    // Polygon points get the same shift: 5 + 32 = 37 and -6 + 64 = 58.
    EXPECT_THAT((std::vector{gate["x"], gate["y"], gate["effect"], gate["gid"]}), ElementsAre("42", "164", "glow", ""));
    EXPECT_EQ(gate.points.at(1), (TMXProperties{{"x", "37"}, {"y", "58"}}));
}

TEST_F(TileMapTest, EachEncodingGivesTheCellsAndADamagedLayerIsLeftOut) {
    const std::vector<uint32_t> cells = {1, 2, 0, 1 | kTMXFlippedHorizontally};
    const auto data = [](const std::string& compression, const std::string& text) {
        return "<data encoding='base64' compression='" + compression + "'>" + text + "</data>";
    };
    // Only plain and gzip are built. The layer short has 4 cells where 3 * 3 = 9 are needed. A
    // side of -2 gives -2 * -2 = 4, which matches the count, so the sign has to be checked by
    // itself; 2000000000 squared does not fit in 32 bits.
    const KxTMXTiledMapEx* map = KxTMXTiledMapEx::createWithXML(
        squareMap(layerXml("short", 3, zlibData(cells)) + layerXml("plain", 2, data("", base64(bytesOf(cells)))) +
                  layerXml("noise", 2, data("zlib", base64("not a zlib stream"))) +
                  layerXml("csv", 2, "<data encoding='csv'>1,1,1,1</data>") +
                  layerXml("vast", 2000000000, zlibData(cells)) + layerXml("negative", -2, zlibData(cells)) +
                  layerXml("empty", 2, zlibData({0, 0, 0, 0})) +
                  layerXml("gzip", 2, data("gzip", "H4sIAAAAAAACA2NkYGBgYoAARgaGBgAeoOz7EAAAAA=="))),
        "");
    EXPECT_EQ(map->childCount(), 2);
    EXPECT_EQ(map->layerNamed("plain")->tiles(), cells);
    EXPECT_EQ(map->layerNamed("gzip")->tiles(), cells);
    EXPECT_EQ(map->layerNamed("gzip")->zOrder(), 1);
    EXPECT_THAT(logged, HasSubstr("tilesetInfo null error"));
}

TEST_F(TileMapTest, ALayerOfTwoTilesetsIsBuiltAndReported) {
    writeFile("two.tmx", squareMap("<tileset firstgid='3' name='more' tilewidth='32' tileheight='32'>"
                                   "<image source='tiles.png'/></tileset>" +
                                   layerXml("a", 2, zlibData({1, 0, 4, 0}))));
    show(KxTMXTiledMapEx::create("two.tmx"));
    EXPECT_THAT(pixelAt({10, 10}), IsColor(kGreen));
    EXPECT_THAT(logged, HasSubstr("mapName:two.tmx, layerName:a, tileSetName:more"));
}

TEST_F(TileMapTest, BrokenMapsNeitherCrashNorHang) {
    // A tileset that names itself; following it without a check would never end. The maps below
    // that name bad.tmx do the same under two spellings of the path.
    writeFile("loop.tsx", "<tileset source='loop.tsx'/>");
    for (const char* xml :
         {"<map><layer>", "<map><tileset source='bad.tmx'/></map>", "<map><tileset source='./bad.tmx'/></map>",
          "<map><tileset source='loop.tsx'/></map>", "<map><tileset source='absent.tsx'/></map>"}) {
        writeFile("bad.tmx", xml);
        EXPECT_EQ(KxTMXTiledMapEx::create("bad.tmx"), nullptr) << xml;
    }
    takeMissing();

    // Elements outside their proper parents, numbers no coordinate can hold, a tile width of 0 and
    // gids beyond the tileset: the map still has to be created and draw nothing at the checked
    // corner.
    const std::string strays =
        "<map><image source='x'/><tileoffset/><tile id='1'/><object><polygon points='1'/><property name='a'/></object>"
        "<data encoding='base64'>AAAA</data><objectgroup x='1e99'><object x='nan'/></objectgroup>"
        "<tileset firstgid='1' tilewidth='0' spacing='-1'><image source='tiles.png'/></tileset>" +
        layerXml("a", 2, zlibData({1, 9, kTMXGidMask, 1})) + "</map>";
    ASSERT_NE(show(KxTMXTiledMapEx::createWithXML(strays, "")), nullptr);
    EXPECT_THAT(pixelAt({1, 1}), IsColor(kBlack));
}

TEST_F(TileMapTest, AParallaxChildFollowsByItsRatio) {
    Node* world = show(Node::create());
    KxParallaxNodeEx* parallax = KxParallaxNodeEx::create();
    world->addChild(parallax);
    Sprite* far = Sprite::create("tiles.png");
    parallax->addChild(far, 0, {0.5f, 1}, {100, 100});
    parallax->addChild(Node::create());
    EXPECT_EQ(parallax->childCount(), 1);

    parallax->setPosition(120, 50);
    world->setPosition(80, 0);
    // The parallax node stands at x = 80 + 120 = 200 on the screen, so the child goes to 200 * 0.5
    // + 100 = 200 and 50 * 1 + 100 = 150. The parent's move is scaled as well: otherwise x would
    // be 80 + 60 + 100 = 240. The point at 210 is in the right, green half of the picture.
    EXPECT_THAT(pixelAt({210, 150}), IsColor(kGreen));
    EXPECT_EQ(far->worldBoundingBox().center(), Point(200, 150));
}

TEST_F(TileMapTest, ATgaAtlasDrawsATileForEachRedPixel) {
    // Uncompressed, 2 × 2, 24 bits; then blue, green and red of each pixel, the bottom row first.
    const std::string header("\0\0\2\0\0\0\0\0\0\0\0\0\2\0\2\0\x18\0", 18);
    const std::string tga = header + std::string(
                                         "\7\5\1"
                                         "\0\0\0"
                                         "\0\0\0"
                                         "\0\0\3",
                                         12);
    writeFile("level.tga", tga);
    KxTileMapAtlasEx* atlas = show(KxTileMapAtlasEx::create("tiles.png", "level.tga", 16, 16));
    EXPECT_EQ(atlas->contentSize(), Size(32, 32));
    EXPECT_EQ(atlas->tileAt({0, 0}), (Color3{1, 5, 7}));
    // The red value picks the tile, and 0 means none. At 16 x 16 the picture has four tiles in a
    // row: 1 is red and 3 green, while 6 is in the second row, in the green half.
    EXPECT_THAT(pixelAt({8, 8}), IsColor(kRed));
    EXPECT_THAT(pixelAt({24, 24}), IsColor(kGreen));

    atlas->setTile({6, 0, 0}, {0, 0});
    // This cell began with red 0, and such a cell stays empty when set.
    atlas->setTile({6, 0, 0}, {1, 0});
    EXPECT_THAT(pixelAt({8, 8}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({24, 8}), IsColor(kBlack));

    writeFile("cut.tga", tga.substr(0, tga.size() - 1));
    EXPECT_EQ(KxTileMapAtlasEx::create("tiles.png", "cut.tga", 16, 16), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre("file cut.tga"));
}

}  // namespace
