// Fuzz targets for the formats that become nodes. What was read is also run and drawn.

#include <GLES2/gl2.h>

#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"
#include "tavixsupport/ui/tilemap/KxTMXTiledMapEx.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/toolkit/effect/EffectTest.h"
#include "tests/toolkit/text/RichTextTest.h"

namespace {

using namespace engine;
using namespace test;

/// Few pixels, since filling them is not what is tested.
const Size kTinyWindow{32, 48};

using FuzzScene = EngineTest;
using FuzzEffect = EffectTest;
using FuzzText = RichTextTest;

/// Runs the scene past its first frames, its middle and the end of any ordinary animation, and draws it on the way.
void runAndDraw() {
    for (const float seconds : {0.f, 0.05f, 0.3f}) Director::instance().step(seconds);
    View::instance().setSurfaceSize(kTinyWindow);
    Director::instance().draw();
    for (const float seconds : {1.f, 5.f}) Director::instance().step(seconds);
}

/// Lets go of what an input has put on stage, and of what it has left to be released.
void clearStage() {
    EngineTest::scene()->removeAllChildren();
    EngineTest::step();
}

/// A map, and a tileset file.
TEST_F(FuzzScene, TileMaps) {
    writeImage("map/tiles.png", 64, 64);
    fuzz("tmx", [this](std::string_view input) {
        const auto [mapFile, tilesetFile] = twoFiles(input);
        writeFile("map/input.tmx", mapFile);
        writeFile("map/input.tsx", tilesetFile);
        if (auto* map = nsTavixsuport::KxTMXTiledMapEx::create("map/input.tmx")) {
            if (auto* ground = show(map)->layerNamed("ground")) {
                ground->tileAt({0, 0});
                ground->setTileGID(2, {1, 0});
                ground->removeTileAt({0, 1});
            }
            runAndDraw();
        }
        clearStage();
    });
}

/// A picture, as the cache of textures decodes it for a sprite.
TEST_F(FuzzScene, Pictures) {
    constexpr char kName[] = "content/notice/input.png";
    fuzz("picture", [this, kName](std::string_view input) {
        writeFile(kName, input);
        if (auto* sprite = Sprite::create(kName); sprite && sprite->texture()) {
            show(sprite, {0, 0});
            runAndDraw();
        }
        clearStage();
        TextureCache::instance().remove(kName);
        // Without a window's swap, the driver lets go of a deleted texture's memory only once its drawing is done.
        glFinish();
    });
}

/// A layout, and a bitmap font.
TEST_F(FuzzScene, Layouts) {
    writeImage("ui/a.png", 48, 24);
    fuzz("layout", [this](std::string_view input) {
        const auto [layout, font] = twoFiles(input);
        writeFile("ui/input.json", layout);
        writeFile("ui/input.fnt", font);
        if (Widget* root = cSGUIReaderEx::shareReader()->widgetFromJsonFile("ui/input.json", false)) {
            show(UILayerEx::create(true))->addWidget(root);
            tap({100, 100});
            drag({100, 100}, {160, 180}, 2);
            runAndDraw();
        }
        clearStage();
    });
}

/// A pack, and its sprite sheet.
TEST_F(FuzzEffect, AnimationPacks) {
    addRow({.name = "flash", .resourcePath = "fx/flash/rgb", .loops = true});
    fuzz("animation", [this](std::string_view input) {
        const auto [pack, sheet] = twoFiles(input);
        writeFile(kFlashPack, pack);
        writeFile("content/effect/fx/flash/sheet.plist", sheet);

        cAnimationPackLoader& packs = *cAnimationPackLoader::getInstance();
        std::vector<std::string> textures;
        packs.PreLoading(kFlashPack);
        packs.AddTextureResource(textures);
        if (packs.loadAnimations(kFlashPack) && play("flash")) runAndDraw();
        effects->RemoveAll();
        packs.RemoveAllAnimations();
        step();
    });
}

/// One file, with an action list under "list" and a composed effect under "layers".
TEST_F(FuzzEffect, Descriptions) {
    const stMagicEffectProperty rows[] = {
        {.name = "list", .resourcePath = "fx/input/list", .type = eMagicEffectType::ActionList},
        {.name = "layers", .resourcePath = "fx/input/layers", .loops = true, .type = eMagicEffectType::Composed}};
    fuzz("effect", [&](std::string_view description) {
        writeFile("content/effect/fx/input.json", description);
        for (const auto& row : rows) effects->CreateMagic(&row, request(row.name));
        if (effects->IsHaveMagicOnNode(card)) runAndDraw();
        effects->RemoveAll();
        step();
        EXPECT_EQ(card->childCount(), 0);
        EXPECT_EQ(card->position(), kCardCorner);
        heard.clear();
    });
}

TEST_F(FuzzText, RichText) {
    fuzz("text", [](std::string_view input) {
        const auto [first, second] = twoFiles(input);
        auto* box = show(KxMultiLineSuperEditbox::create({200, 200}, "Arial", 18, true), {0, 0});
        // The length picks the box's settings, so that an input stays plain text.
        box->setUsesAtlas(input.size() & 1);
        box->setAutoSize(input.size() & 2);
        box->setSelectable(input.size() & 4);
        box->setText(first);
        if (!second.empty()) box->appendText(second);
        drag({10, 190}, {150, 20}, 1);
        box->GetSelectText();
        runAndDraw();
        clearStage();
    });
}

}  // namespace
