/*
 * Draws sprites with the grey and the split-alpha shader programs and compares a screen pixel with
 * the value worked out by hand.
 */
#include "tavixsupport/ui/shader/ShaderPrograms.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Shaders = EngineTest;

TEST_F(Shaders, GrayWeighsTheChannelsAndIgnoresTheTint) {
    ASSERT_TRUE(g_IniShaderCacheAdd());
    writeImage("red.png", 20, 20, kRed);
    Sprite* sprite = show(Sprite::create("red.png"), {0, 0});
    // Red weighs 0.299, so 255 becomes 76; multiplying by the blue tint would give black.
    sprite->setProgram(g_GetGrayProgram());
    sprite->setColor(colors::kBlue);
    EXPECT_THAT(pixelAt({10, 10}), IsColor({76, 76, 76, 255}));
}

TEST_F(Shaders, ACompressedPictureTakesItsAlphaFromItsLowerHalf) {
    const uint8_t file[] = {
        'P',  'K',  'M',  ' ', '1', '0', 0, 0, 0, 4, 0, 8, 0, 4, 0, 8,  // 4 x 8 pixels
        0xFF, 0,    0,    0,   0,   0,   0, 0,                          // a block of (255, 2, 2)
        0x77, 0x77, 0x77, 0,   0,   0,   0, 0,                          // a block of grey 121
    };
    show(ColorLayer::create(kBlue));
    Sprite* sprite = show(Sprite::createWithTexture(Texture::createFromPkm(file), {0, 0, 4, 4}), {0, 0});
    sprite->setProgram(g_GetEtcProgram());
    // Alpha is 121 of 255, so red is 121 and blue is 1 plus 134 from the layer behind.
    EXPECT_THAT(pixelAt({1, 1}), IsColor({121, 1, 135, 255}));
    sprite->setProgram(g_GetGrayEtcProgram());
    // The colour's grey is 78; times 121/255 that is 37, and blue adds the same 134.
    EXPECT_THAT(pixelAt({1, 1}), IsColor({37, 37, 171, 255}));
}

}  // namespace
