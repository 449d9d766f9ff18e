/*
 * Shows small scenes, captures the frame and compares chosen pixels with colours worked out from
 * the geometry. Most source pictures are painted in code with row 0 at the top, while points on
 * the frame count upwards from the bottom left, so a picture's top row is found at its highest
 * points. The later tests also compare the sketch of one frame with that of the last, and check
 * that clips, scissors and masks restore each other. Each expectation reads the scene as it
 * stands, so the order of changes and captures within a test matters.
 */
#include "engine/action/Actions.h"
#include "engine/render/PageSlot.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Colors = std::vector<Color4>;

class DrawingTest : public EngineTest {
protected:
    // Calls colorAt with the column and the row of each pixel, row 0 being the top one.
    template <class Function>
    static Image paint(int width, int height, Function colorAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, colorAt(x, y));
        }
        return image;
    }

    /// 20 × 20: red and green above blue and white.
    static Image quarters() {
        // The index is two per lower half and one per right half: pixel (12, 3) gives 0 * 2 + 1,
        // green, and pixel (3, 12) gives 1 * 2 + 0, blue.
        return paint(20, 20, [](int x, int y) { return Colors{kRed, kGreen, kBlue, kWhite}[y / 10 * 2 + x / 10]; });
    }

    static Sprite* solid(int side, const Color4& color) {
        return Sprite::createWithTexture(Texture::create(paint(side, side, [&](int, int) { return color; })));
    }

    // One capture serves all the points, so the colours returned belong to the same frame and keep
    // the order of the points.
    static Colors pixelsAt(const std::vector<Point>& points) {
        const Image frame = capture();
        Colors colors;
        for (const Point& point : points) colors.push_back(pixelAt(frame, point));
        return colors;
    }

    /// The quarters of a 20 × 20 square at the origin, in reading order.
    static Colors shownQuarters() { return pixelsAt({{5, 15}, {15, 15}, {5, 5}, {15, 5}}); }
};

TEST_F(DrawingTest, ASpriteShowsItsRectUprightOrFlipped) {
    writeImage("q.png", quarters());
    Sprite* sprite = Sprite::create("q.png");
    // A sprite is placed by its centre, so this one covers 0 to 20 both ways. Where show is given
    // a position, that is where the lower left corner goes.
    sprite->setPosition(10, 10);
    show(sprite);
    EXPECT_THAT(shownQuarters(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    // Pixel 19 is the last one covered and pixel 20 the first one outside, which catches a quad
    // that is off by one.
    EXPECT_THAT(pixelsAt({{19, 19}, {20, 19}, {19, 20}}), ElementsAre(kGreen, kBlack, kBlack));

    sprite->setFlippedX(true);
    EXPECT_THAT(shownQuarters(), ElementsAre(kGreen, kRed, kWhite, kBlue));
    sprite->setFlippedY(true);
    EXPECT_THAT(shownQuarters(), ElementsAre(kWhite, kBlue, kGreen, kRed));
    // The rect counts from the picture's top left, so it picks the green quarter. The sprite
    // shrinks to 10 x 10 about its centre and now covers 5 to 15, which leaves (2, 2) black.
    sprite->setTextureRect({10, 0, 10, 10});
    EXPECT_THAT(pixelsAt({{10, 10}, {2, 2}}), ElementsAre(kGreen, kBlack));
    sprite->setTextureRect({});
    EXPECT_EQ(pixelAt({10, 10}), kBlack);
}

TEST_F(DrawingTest, TintOpacityAndFileAlphaBlendPremultiplied) {
    writeImage("half.png", 8, 8, {255, 255, 255, 128});
    show(ColorLayer::create(kBlue));
    ColorNode* group = show(create<ColorNode>());
    Sprite* sprite = Sprite::create("half.png");
    group->addChild(sprite);
    sprite->setColor(colors::kRed);
    group->setOpacity(128);
    // The group's opacity does not reach its child yet. The file's alpha alone gives red 255 * 128
    // / 255 = 128, over blue 255 * 127 / 255 = 127.
    EXPECT_THAT(pixelAt({1, 1}), IsColor({128, 0, 127, 255}));
    group->setCascadeOpacity(true);
    // Now both alphas multiply: 128 * 128 / 255 is about 64, and the blue behind keeps 255 - 64 =
    // 191.
    EXPECT_THAT(pixelAt({1, 1}), IsColor({64, 0, 191, 255}));
    sprite->setBlend(Blend::Additive);
    // Additive blending leaves the blue behind at its full 255 and adds the same 64 of red.
    EXPECT_THAT(pixelAt({1, 1}), IsColor({64, 0, 255, 255}));
}

TEST_F(DrawingTest, JpegLoadsAndBadFilesAreReported) {
    writeImage("photo.jpg", 16, 16, kGreen);
    show(Sprite::create("photo.jpg"), {0, 0});
    // JPEG is lossy, so the colour may be a little off.
    EXPECT_THAT(pixelAt({8, 8}), IsColor(kGreen, 4));

    writeFile("bad.png", "\x89PNG\r\n\x1a\nrubbish");
    // The length is passed because the text holds zero bytes, and a string built from the bare
    // literal would end at the first of them.
    writeFile("short.pkm", std::string("PKM 10\0\0\0\x08\0\x08\0\x08\0\x08....", 20));
    for (const char* file : {"none.png", "bad.png", "short.pkm"}) EXPECT_EQ(Sprite::create(file), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("none"), nullptr);
    // Each failure is noted once, in the order of the requests, and a missing frame is told apart
    // from a missing file.
    EXPECT_THAT(takeMissing(), ElementsAre("file none.png", "file bad.png", "file short.pkm", "frame none"));
}

TEST_F(DrawingTest, Etc1IsDecoded) {
    // One block whose halves both have the base colour (255, 0, 0) and the smallest modifier, +2.
    writeFile("red.pkm", std::string("PKM 10\0\0\0\4\0\4\0\4\0\4\xff\0\0\0\0\0\0\0", 24));
    ASSERT_TRUE(Renderer::supportsEtc1());
    show(Sprite::create("red.pkm"), {0, 0});
    // The modifier is added to each channel and clamped: 255 + 2 stays 255, and 0 + 2 gives 2.
    EXPECT_EQ(pixelAt({2, 2}), (Color4{255, 2, 2, 255}));
}

TEST_F(DrawingTest, SheetFramesAreTurnedBackAndUntrimmed) {
    writeImage("fx/atlas.png", quarters());
    writeFile("fx/sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>turned</key><dict><key>frame</key><string>{{0,0},{10,20}}</string><key>rotated</key><true/>
            <key>offset</key><string>{5,0}</string><key>sourceSize</key><string>{20,20}</string></dict>
        </dict><key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict></dict></plist>)");
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("fx/sheet.plist"));
    Sprite* sprite = show(Sprite::createWithFrameName("turned"), {0, 0});
    EXPECT_EQ(sprite->contentSize(), Size(20, 20));
    // The turned frame takes up the atlas's top half, red on the left and green on the right.
    // Turned back, green is above red in a strip 10 wide and 20 high. The offset of 5 moves its
    // centre from 10 to 15, so it fills the right half, and the trimmed left half stays empty.
    EXPECT_THAT(shownQuarters(), ElementsAre(kBlack, kGreen, kBlack, kRed));

    cache.removeSheet("fx/sheet.plist");
    EXPECT_EQ(cache.find("turned"), nullptr);
    // Whatever removeUnused drops, adding the sheet again has to bring its frames back, rather
    // than be skipped because the file was loaded before.
    cache.addSheet("fx/sheet.plist");
    cache.removeUnused();
    cache.addSheet("fx/sheet.plist");
    EXPECT_NE(cache.find("turned"), nullptr);
}

TEST_F(DrawingTest, TheCacheDropsOnlyUnusedTextures) {
    TextureCache& cache = TextureCache::instance();
    show(Sprite::createWithTexture(cache.add("used", quarters())));
    // The result is not kept, so no sprite uses this picture, whereas the one above is held by a
    // sprite in the scene.
    cache.add("unused", quarters());
    cache.removeUnused();
    EXPECT_NE(cache.find("used"), nullptr);
    EXPECT_EQ(cache.find("unused"), nullptr);
}

TEST_F(DrawingTest, SmallPicturesDrawInOneCallWithoutBleeding) {
    show(solid(4, kRed), {200, 0});
    // Scaled 25 times, the 4 pixels cover (0, 0) to (99, 99). At those corners filtering reaches
    // past the picture's edge, where a neighbour on the page would show through. The plain layer
    // further on must not break the single draw call either.
    show(solid(4, kGreen), {0, 0})->setScale(25);
    show(ColorLayer::create(kWhite, {10, 10}), {300, 0});
    show(solid(4, kBlue), {400, 0});
    capture();
    EXPECT_THAT(pixelsAt({{0, 0}, {99, 99}, {200, 0}, {403, 3}}), ElementsAre(kGreen, kGreen, kRed, kBlue));
    EXPECT_EQ(Renderer::instance().drawCallCount(), 1);
}

TEST_F(DrawingTest, PageRoomIsReusedWhileOthersKeepTheirs) {
    show(solid(30, kRed), {600, 0});
    // A hundred pictures, from 500 down to 104 pixels a side, pass through one at a time. Each
    // leaves the scene before the next is made, so its room can be taken again and the page count
    // stays at one. The red picture keeps its place throughout, and its two corners are checked at
    // the end.
    for (int side = 500; side > 100; side -= 4) {
        Sprite* passing = show(Sprite::createWithTexture(Texture::create(Image(side, side))));
        Director::instance().draw();
        ASSERT_TRUE(passing->texture()->isOnSharedPage());
        ASSERT_EQ(PageSlot::pageCount(), 1u);
        passing->removeFromParent();
        step();
    }
    EXPECT_THAT(pixelsAt({{600, 0}, {629, 29}}), ElementsAre(kRed, kRed));
}

TEST_F(DrawingTest, APictureLeavesItsPageIntactToRepeatOrToBeOverreached) {
    Sprite* sprite = show(Sprite::createWithTexture(Texture::create(quarters())), {0, 0});
    show(solid(20, kBlue), {100, 100});
    capture();
    // The rect is twice as wide as the picture, so x = 25 lies past its right edge. Clamping
    // repeats the last column, green in the upper half, and must not show the blue neighbour. With
    // repeatX, column 25 wraps to 25 - 20 = 5, which is red.
    sprite->setTextureRect({0, 0, 40, 20});
    EXPECT_EQ(pixelAt({25, 15}), kGreen);
    sprite->texture()->setParameters({.repeatX = true});
    EXPECT_EQ(pixelAt({25, 15}), kRed);
    EXPECT_THAT(shownQuarters(), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(DrawingTest, RawTexturesTakeBlocksAtAnySize) {
    Texture* texture = Texture::create(nullptr, PixelFormat::Rgb888, 3, 2);
    const uint8_t column[] = {255, 0, 0, 0, 255, 0};
    // The block is one pixel wide, so its rows are 3 bytes long. GL expects rows to start at
    // multiples of 4 bytes unless told otherwise, which would misplace the second row. The first
    // row is the upper one: red lands above green in column 2.
    Texture::uploadBlock(texture->glName(), PixelFormat::Rgb888, column, 2, 0, 1, 2);
    show(Sprite::createWithTexture(texture), {0, 0});
    EXPECT_THAT(pixelsAt({{2, 1}, {2, 0}, {1, 0}}), ElementsAre(kRed, kGreen, kBlack));
}

TEST_F(DrawingTest, ASpriteUsesItsOwnProgram) {
    Sprite* sprite = show(solid(8, kRed), {0, 0});
    show(solid(8, kRed), {10, 0});
    // The program swaps red and blue. The second sprite looks the same but has no program of its
    // own, so the two must not be drawn with one program.
    sprite->setProgram(ShaderProgram::create(ShaderProgram::kStandardVertexSource, R"(
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })"));
    EXPECT_THAT(pixelsAt({{4, 4}, {14, 4}}), ElementsAre(kBlue, kRed));
    EXPECT_FALSE(ShaderProgram::create(ShaderProgram::kStandardVertexSource, "nonsense")->link());
}

TEST_F(DrawingTest, NineSliceKeepsItsCapsAndShrinksThemWhenItMust) {
    // A green middle between caps of 4 (left), 8 (right), 2 (top) and 6 (bottom) pixels.
    const Rect middle{4, 2, 8, 12};
    writeImage("box.png", paint(20, 20, [&](int x, int y) {
                   // Adding a half tests the pixel's centre, which can't fall on the rect's edge.
                   return middle.contains({x + 0.5f, y + 0.5f}) ? kGreen : kRed;
               }));
    NineSlice* box = show(NineSlice::create("box.png", middle), {0, 0});
    // Without smoothing, the stretched middle does not mix with the caps, and the borders can be
    // checked to the pixel.
    box->frame()->texture()->setAliased();
    box->setPreferredSize({200, 100});
    // Across 200 pixels the left cap takes 0 to 3 and the right one 192 to 199. Upwards, the
    // bottom cap takes 0 to 5 and the top one 98 to 99.
    EXPECT_THAT(pixelsAt({{3, 50}, {4, 50}, {191, 50}, {192, 50}, {200, 50}}),
                ElementsAre(kRed, kGreen, kGreen, kRed, kBlack));
    EXPECT_THAT(pixelsAt({{100, 5}, {100, 6}, {100, 97}, {100, 98}}), ElementsAre(kRed, kGreen, kGreen, kRed));

    // The caps want 4 + 8 = 12 pixels but get 6, so they have to shrink: both ends are red and
    // nothing reaches past the width asked for.
    box->setPreferredSize({6, 100});
    EXPECT_THAT(pixelsAt({{0, 50}, {5, 50}, {6, 50}}), ElementsAre(kRed, kRed, kBlack));
    box->setPreferredSize({});
    EXPECT_EQ(pixelAt({0, 0}), kBlack);
}

/// Whether a frame drawn now would look other than the one after the last sketch.
bool frameWouldChange() {
    // The new sketch also becomes the one that the next call is compared with, so a second call
    // with nothing changed in between returns false.
    Renderer::instance().beginSketch();
    Director::instance().runningScene()->visit();
    return !Renderer::instance().endSketch().empty();
}

TEST_F(DrawingTest, ASketchTellsWhatWouldChangeTheFrame) {
    Texture* pixels = Texture::create(quarters());
    // Asking for the GL name gives the picture a texture of its own, so pixels can later be
    // uploaded into it directly.
    const unsigned ownTexture = pixels->glName();
    Sprite* sprite = show(Sprite::createWithTexture(pixels), {50, 50});
    ClipNode* clip = show(ClipNode::create({100, 100}), {200, 200});
    Sprite* clipped = solid(8, kRed);
    clip->addChild(clipped);
    Sprite* masked = solid(8, kGreen);
    masked->setProgram(ShaderProgram::createAlphaTest(0.5f));
    show(masked, {300, 50});
    sprite->runAction(actions::delay(10));
    int ticks = 0;
    sprite->schedule({sprite, [&ticks] { ++ticks; }});

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { sprite->setPosition(51, 50); }},
        {"turned", [&] { sprite->setRotation(10); }},
        {"faded", [&] { sprite->setOpacity(100); }},
        {"tinted",
         [&] {
             sprite->setColor({255, 0, 0});
         }},
        {"another picture",
         [&] {
             sprite->setTextureRect({0, 0, 10, 10});
         }},
        {"new pixels", [&] { Texture::uploadBlock(ownTexture, PixelFormat::Rgba8888, &kBlue, 0, 0, 1, 1); }},
        {"clipped otherwise",
         [&] {
             clip->setContentSize({2, 100});
         }},
        {"hidden", [&] { clipped->setVisible(false); }},
        {"a setting of its program", [&] { masked->program()->setUniform(ShaderProgram::kAlphaThreshold, 0.2f); }},
        {"a new node",
         [&] {
             show(solid(4, kWhite), {400, 400});
         }},
        {"window resized",
         [&] {
             View::instance().setSurfaceSize({640, 480});
         }},
    };
    // There is no earlier sketch of this scene to match, so the first one counts as a change.
    EXPECT_TRUE(frameWouldChange());
    // The changes pile up on one scene. Each must show at once, and must no longer count as a
    // change one step later.
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(frameWouldChange()) << what;
        step();
        EXPECT_FALSE(frameWouldChange()) << what << ", a frame later";
    }
    // Timers and actions ran meanwhile, and changed nothing that shows.
    EXPECT_EQ(ticks, std::ssize(changes));
    // One step per change makes eleven ticks, and the ten-second delay outlasts them.
    EXPECT_EQ(sprite->runningActionCount(), 1);
}

TEST_F(DrawingTest, ABatchDrawsItsQuadsInOrderWhateverTheirDepth) {
    SpriteBatch* batch = show(SpriteBatch::createWithTexture(Texture::create(quarters()), 0));
    const auto tile = [](const Rect& pixels, float depth) {
        Quad quad;
        quad.setRect({0, 0, 10, 10});
        quad.setTextureRect(pixels, {20, 20});
        quad.setDepth(depth);
        return quad;
    };
    // Enough to fill more than one draw call.
    batch->updateQuad(tile({10, 0, 10, 10}, -5000), 5000);
    batch->insertQuad(tile({0, 0, 10, 10}, 0), 0);
    EXPECT_EQ(pixelAt({5, 5}), kGreen);
    batch->removeQuad(5001);
    EXPECT_EQ(pixelAt({5, 5}), kRed);
}

TEST_F(DrawingTest, AGradientRunsDownwards) {
    show(GradientLayer::create(kRed, kBlue));
    EXPECT_THAT(pixelsAt({{5, 959}, {600, 480}, {5, 0}}),
                ElementsAre(IsColor(kRed), IsColor({128, 0, 127, 255}), IsColor(kBlue)));
}

/// Draws its children under the plain scissor, as the kit's views do.
class ScissorNode : public Node {
public:
    void visit() override {
        // The rect is in the window's points and does not follow the node's position.
        Renderer::instance().setScissor({0, 0, 60, 960});
        Node::visit();
        Renderer::instance().disableScissor();
    }
};

TEST_F(DrawingTest, ClipsNestAndOutlastThePlainScissor) {
    ClipNode* outer = show(ClipNode::create({100, 100}), {50, 50});
    ClipNode* inner = ClipNode::create({100, 100});
    inner->setPosition(50, 50);
    inner->addChild(ColorLayer::create(kGreen));
    ScissorNode* scissor = create<ScissorNode>();
    scissor->addChild(ColorLayer::create(kBlue));
    // The scissor comes first on purpose: once it is switched off, the outer clip must be in force
    // again for the two children that follow.
    outer->addChild(scissor);
    outer->addChild(inner);
    outer->addChild(ColorLayer::create(kRed, {500, 10}));

    // The outer clip covers 50 to 150. The inner one starts at 50 + 50 = 100 and would reach 200,
    // but is cut at 150.
    EXPECT_THAT(pixelsAt({{100, 100}, {149, 149}, {150, 149}, {149, 150}}),
                ElementsAre(kGreen, kGreen, kBlack, kBlack));
    // The scissor ends at 60 and the outer clip at 150, and blue needs to be inside both.
    EXPECT_THAT(pixelsAt({{59, 100}, {60, 100}, {59, 150}}), ElementsAre(kBlue, kBlack, kBlack));
    EXPECT_THAT(pixelsAt({{149, 55}, {150, 55}}), ElementsAre(kRed, kBlack));
}

TEST_F(DrawingTest, TurnedClipsAndMasksNest) {
    // A diamond with its lowest corner at (300, 100), masked to its lower right half.
    ClipNode* diamond = show(ClipNode::create({100, 100}), {300, 100});
    diamond->setRotation(-45);
    // At 300 pixels the mask is longer than the diamond's side of 100, so only the outer clip
    // keeps the green in.
    Sprite* mask = Sprite::createWithTexture(Texture::create(paint(300, 100, [](int, int y) {
        return y < 50 ? Color4{0, 0, 0, 0} : kWhite;
    })));
    mask->setAnchor({0, 0});
    ClipNode* masked = ClipNode::createWithMask(mask, 0.5f);
    masked->addChild(ColorLayer::create(kGreen));
    diamond->addChild(ColorLayer::create(kRed));
    diamond->addChild(masked);
    show(ColorLayer::create(kBlue, {10, 10}));
    // In the diamond's own axes (335, 170) is about (74, 25), in the opaque lower half of the
    // mask, and (265, 170) is about (25, 74), in the clear half. The next two points fall beyond
    // 100 on one axis. The last one shows that later nodes are not clipped.
    EXPECT_THAT(pixelsAt({{335, 170}, {265, 170}, {370, 210}, {245, 230}, {5, 5}}),
                ElementsAre(kGreen, kRed, kBlack, kBlack, kBlue));
}

TEST_F(DrawingTest, ARenderTextureIsUprightClippedAndKeepsAlpha) {
    ClipNode* clip = ClipNode::create({20, 15});
    Sprite* picture = Sprite::createWithTexture(Texture::create(quarters()));
    picture->setAnchor({0, 0});
    clip->addChild(picture);
    RenderTexture* target = RenderTexture::create(20, 20);
    target->begin();
    clip->visit();
    target->end();

    ASSERT_TRUE(target->image().save(packagedFolder() / "saved.png"));
    const Image saved = Image::load("saved.png").value();
    // The clip keeps the lower 15 rows, so rows 0 to 4 from the top stay transparent and row 5 is
    // the first red one.
    EXPECT_THAT((Colors{saved.pixel(0, 4), saved.pixel(0, 5), saved.pixel(19, 19)}),
                ElementsAre(Color4{0, 0, 0, 0}, kRed, kWhite));

    show(target->sprite(), {0, 0});
    step();
    EXPECT_THAT(pixelsAt({{5, 17}, {5, 12}, {15, 5}}), ElementsAre(kBlack, kRed, kWhite));
}

TEST_F(DrawingTest, AResizedWindowKeepsTheAspect) {
    View& view = View::instance();
    view.setSurfaceSize({640, 480});
    // The 960 points of height get 480 pixels, a scale of 0.5. The width is then 640 * 0.5 = 320,
    // and the 320 pixels left over are split into two margins of 160.
    EXPECT_EQ(view.viewport(), Rect(160, 0, 320, 480));
    // Pixels count down from the top and points up from the bottom, so the viewport's top left
    // corner is the point (0, 960).
    EXPECT_EQ(view.toPoints({160, 0}), Point(0, 960));
    EXPECT_EQ(view.toPixels({640, 0}), Point(480, 480));

    // The clip's rect has to go through the same scale and margin as the drawing, or its edge
    // would miss 200.
    show(ClipNode::create({100, 100}), {100, 100})->addChild(ColorLayer::create(kRed));
    EXPECT_THAT(pixelsAt({{100, 100}, {199, 199}, {200, 199}}), ElementsAre(kRed, kRed, kBlack));
}

}  // namespace
