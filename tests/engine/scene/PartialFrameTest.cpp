/*
 * Paints scenes through a painter that keeps its last picture and draws only the changed boxes
 * over it, then checks the result against the same frame drawn whole. A test changes something,
 * steps, paints, and reads the returned Damage together with what the painter says about that
 * frame. The painter carries its picture from one paint to the next, so a first paint is needed
 * before anything can be drawn in part. The last two tests work on Damage alone, without a window:
 * how its boxes merge, and how they are cut to a surface.
 */
#include <GLES2/gl2.h>

#include "engine/action/Actions.h"
#include "engine/render/FramePainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Draws its children under the plain scissor, as the kit's lists do.
class ScissorNode : public Node {
public:
    void visit() override {
        Renderer::instance().setScissor(area);
        Node::visit();
        Renderer::instance().disableScissor();
    }
    // In the window's points and independent of the node's position, so a test moves the scissor
    // by changing this.
    Rect area{400, 600, 100, 100};
};

/// Each frame is drawn in part over the last, and compared with the same frame drawn whole.
class PartialFrameTest : public EngineTest {
protected:
    template <class Function>
    static Texture* painted(int width, int height, Function colorAt) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, colorAt(x, y));
        }
        return Texture::create(image);
    }
    /// Stripes of four colours, so that a stale pixel anywhere differs from a fresh one.
    static Sprite* striped(int width, int height) {
        return Sprite::createWithTexture(painted(width, height, [](int x, int y) {
            // The colour changes every 7 pixels along a row, and each row down shifts it by 2. The
            // pattern repeats after 28 pixels across or 14 down, so avoid moves by exactly that
            // much: they would hide a stale pixel.
            return std::array{kRed, kGreen, kBlue, kWhite}[static_cast<size_t>((x + 2 * y) / 7 % 4)];
        }));
    }
    // Returns the boxes that were drawn again, empty if the frame is like the last.
    Damage paint() {
        return painter.paint([] { Director::instance().runningScene()->visit(); });
    }
    static long windowArea() {
        const Size size = View::instance().surfaceSize();
        return static_cast<long>(size.width * size.height);
    }

    FramePainter painter{FramePainter::Keeping::Texture, true};
};

TEST_F(PartialFrameTest, EachChangeIsDrawnInPartAsTheWholeFrameWouldBe) {
    show(striped(640, 960), {0, 0});
    Sprite* walker = show(striped(40, 40), {100, 100});
    Sprite* above = show(striped(30, 30), {120, 110});
    Label* label = show(Label::create("Gold 10", "Arial", 24), {300, 100});
    ClipNode* clip = show(ClipNode::create({60, 60}), {100, 300});
    clip->addChild(striped(100, 100));
    ScissorNode* scissor = show(create<ScissorNode>());
    // The sprite is much larger than the scissor's 100 x 100, so moving the scissor uncovers some
    // of it and hides some.
    scissor->addChild(striped(300, 300));
    scissor->setPosition(350, 550);
    // Only the right half of the mask is opaque, so moving it changes which part of the stripes
    // shows.
    Sprite* shape = Sprite::createWithTexture(painted(40, 40, [](int x, int) {
        return x < 20 ? Color4{0, 0, 0, 0} : kWhite;
    }));
    ClipNode* masked = show(ClipNode::createWithMask(shape, 0.5f), {300, 300});
    masked->addChild(striped(80, 80));
    Texture* ownPixels = painted(16, 16, [](int, int) { return kBlue; });
    ownPixels->glName();  // a texture of its own, not on a shared page
    show(Sprite::createWithTexture(ownPixels), {500, 300});
    Sprite* doomed = show(striped(20, 20), {200, 500});
    Sprite* glow = show(striped(50, 50), {60, 600});
    glow->setBlend(Blend::Additive);
    ClipNode* list = show(ClipNode::create({120, 200}), {480, 40});
    Node* rows = Node::create();
    list->addChild(rows);
    // Eight rows 45 apart reach up to 355, while the clip is 200 high. The upper rows lie outside
    // it, and scrolling must redraw no more than the clip shows.
    for (int row = 0; row < 8; ++row) {
        Sprite* line = striped(120, 40);
        line->setPosition(60, 20 + 45 * row);
        rows->addChild(line);
    }
    // With no earlier picture to draw over, the first frame is whole.
    ASSERT_FALSE(paint().empty());
    ASSERT_TRUE(painter.paintedWhole());

    // Each change starts from the scene the earlier ones left, and is meant to touch only a small
    // part of the window.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a sprite that moves",
         [&] {
             walker->setPosition(walker->position() + Point{7, 3});
         }},
        {"one brought in front of another", [&] { walker->setZOrder(1); }},
        {"a sprite that turns", [&] { above->setRotation(30); }},
        {"a label's text", [&] { label->setText("Gold 1,000"); }},
        {"a clip that moves", [&] { clip->setPosition(110, 290); }},
        {"a scissor that moves", [&] { scissor->area.origin.x = 420; }},
        {"a mask that moves",
         [&] {
             shape->setPosition(shape->position() + Point{9, 0});
         }},
        {"what the mask shows", [&] { masked->children().front()->setPosition(20, 10); }},
        {"a texture updated in place",
         [&] { Texture::uploadBlock(ownPixels->glName(), PixelFormat::Rgba8888, &kRed, 3, 4, 1, 1); }},
        {"a node removed", [&] { doomed->removeFromParent(); }},
        {"an effect that ends",
         [&] {
             glow->runAction(actions::sequence({actions::delay(0.01f), actions::removeSelf()}));
         }},
        {"a list that scrolls", [&] { rows->setPosition(0, 13); }},
    };
    int checked = 0;
    for (const auto& [what, change] : changes) {
        change();
        // Gives the effect time to finish its short delay and remove itself before the frame is
        // painted.
        step(2);
        const Damage drawn = paint();
        EXPECT_FALSE(drawn.empty()) << what;
        EXPECT_FALSE(painter.paintedWhole()) << what;
        // A quarter of 640 x 960 is 153,600 pixels. A change whose damage was not cut to its clip
        // or scissor could go beyond that.
        EXPECT_LT(drawn.area(), windowArea() / 4) << what;
        // Goes up by one for each frame drawn in part. The empty paint at the end of the loop is
        // not counted.
        EXPECT_EQ(painter.checkedFrames(), ++checked) << what;
        EXPECT_EQ(painter.mismatch(), "") << what;
        // Nothing changed since the last paint, so a box left over here would mean that some node
        // reports damage in every frame.
        EXPECT_TRUE(paint().empty()) << what << ", a frame later";
    }
}

TEST_F(PartialFrameTest, TheCheckFindsAPixelLeftStale) {
    show(ColorLayer::create(kBlue));
    Sprite* walker = show(striped(10, 10), {100, 100});
    paint();
    // Spoils the kept picture where the next frame has no reason to draw.
    glBindFramebuffer(GL_FRAMEBUFFER, painter.framebuffer());
    // glClear ignores the viewport but obeys the scissor, so exactly one pixel turns red.
    glEnable(GL_SCISSOR_TEST);
    glScissor(500, 50, 1, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor and the framebuffer are put back before the painter draws again, since GL keeps
    // both until they are changed.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    walker->setPosition(110, 100);
    paint();
    // The message counts from the top, so height 50 becomes 960 - 1 - 50 = 909. The walker's old
    // and new places together cover 20 x 10 at (100, 100), and one pixel of margin on each side
    // makes that 22 x 12 at (99, 99). The spoiled pixel is far outside it.
    EXPECT_EQ(
        painter.mismatch(),
        "the pixel at (500, 909) from the top left is rgba(255, 0, 0, 255) drawn in part and rgba(0, 0, 255, 255) "
        "drawn whole; the part was 22 x 12 at (99, 99) from the bottom left");
    const std::string first = painter.mismatch();
    walker->setPosition(120, 100);
    paint();
    EXPECT_EQ(painter.checkedFrames(), 2);
    EXPECT_EQ(painter.mismatch(), first) << "the frame drawn whole was kept, and the first difference stays";
}

TEST_F(PartialFrameTest, ANewWindowSizeOrForgettingDrawsWhole) {
    Sprite* walker = show(striped(10, 10), {100, 100});
    paint();
    walker->setPosition(101, 100);
    paint();
    EXPECT_FALSE(painter.paintedWhole());
    // Without the kept picture even a move by one pixel needs a whole frame.
    painter.forget();
    walker->setPosition(102, 100);
    paint();
    EXPECT_TRUE(painter.paintedWhole());
    // The kept picture no longer has the size of the window, so it can't be drawn over.
    View::instance().setSurfaceSize({640, 480});
    paint();
    EXPECT_TRUE(painter.paintedWhole());
}

/// A box shown past the edge of the window is refused by the display, and ended the game.
TEST_F(PartialFrameTest, NoBoxReachesPastTheWindow) {
    show(striped(640, 960), {0, 0});
    // Starts just outside, covering -640 to 0, and later covers -300 to 340, of which only 0 to
    // 340 may be reported.
    Sprite* page = show(striped(640, 300), {-640, 300});              // slides in from the left
    // Starts right above the top edge. At 900 it would reach 980, so its box has to stop at 960.
    Sprite* toast = show(striped(400, 80), {120, 960});               // from the top
    Sprite* turning = show(striped(200, 200), {620, 40});             // over the right edge, turned and scaled
    ClipNode* clip = show(ClipNode::create({300, 100}), {-50, -30});  // over the bottom left corner
    clip->addChild(striped(300, 100));
    RenderTexture* picture = show(RenderTexture::create(128, 128), {600, 500});
    // Fills the render texture before the first frame, and so draws to another target between
    // frames of the window.
    picture->begin();
    striped(128, 128)->visit();
    picture->end();
    // Stays outside after its move as well, so no box is needed for it.
    Sprite* away = show(striped(50, 50), {-400, -400});  // wholly outside
    paint();

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a page that slides in", [&] { page->setPosition(-300, 300); }},
        {"a toast that comes down", [&] { toast->setPosition(120, 900); }},
        {"a node that turns and grows",
         [&] {
             turning->setRotation(20);
             turning->setScale(1.5f);
         }},
        {"a clip that moves", [&] { clip->setPosition(-60, -20); }},
        {"a texture drawn into", [&] { picture->setPosition(610, 490); }},
        {"a sprite off the window", [&] { away->setPosition(-390, -400); }},
        {"a window that shrank",
         [] {
             View::instance().setSurfaceSize({500, 700});
         }},
        {"and then grew",
         [] {
             View::instance().setSurfaceSize({800, 1000});
         }},
        {"and is as it was",
         [] {
             View::instance().setSurfaceSize({640, 960});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        step(2);
        // Read after the change, because some of the changes resize the window and the boxes must
        // fit the new size.
        const Size size = View::instance().surfaceSize();
        const PixelBox window{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
        const Damage drawn = paint();
        for (const PixelBox& box : drawn.boxes()) {
            EXPECT_TRUE(window.contains(box))
                << what << ": " << box.width << " x " << box.height << " at (" << box.x << ", " << box.y << ")";
        }
        // Cutting the boxes must not lose anything that shows, so the picture is still compared
        // with the whole one.
        EXPECT_EQ(painter.mismatch(), "") << what;
    }
}

TEST(DamageTest, BoxesMergeWhereTheyMeetAndSimplifyToTheFewestExtraPixels) {
    Damage damage;
    damage.add({0, 0, 10, 10});
    damage.add({5, 5, 10, 10});    // meets the first
    damage.add({2, 2, 3, 3});      // within it
    damage.add({100, 0, 10, 10});  // apart
    damage.add({100, 12, 10, 10});
    damage.add({500, 500, 4, 4});
    EXPECT_EQ(damage.boxes().size(), 4u);
    // The first two boxes became one of 15 x 15 = 225, which already holds the third. The two at x
    // = 100 are 2 pixels apart and stay separate.
    EXPECT_EQ(damage.area(), 225 + 100 + 100 + 16);
    // Joining the two near boxes gives 10 x 22 = 220 pixels instead of 200. Those 20 extra pixels
    // are the least that any pair would cost.
    damage.simplify(3);
    EXPECT_THAT(damage.boxes(), testing::UnorderedElementsAre(PixelBox{0, 0, 15, 15}, PixelBox{100, 0, 10, 22},
                                                              PixelBox{500, 500, 4, 4}));
    // The one box left has to span everything, from the origin to 500 + 4 = 504 both ways.
    damage.simplify(1);
    EXPECT_THAT(damage.boxes(), testing::ElementsAre(PixelBox{0, 0, 504, 504}));
}

TEST(DamageTest, EachBoxIsCutToTheSurfaceAndThoseLeftEmptyAreDropped) {
    const PixelBox window{0, 0, 640, 960};
    const PixelBox smaller{0, 0, 500, 700};
    const PixelBox larger{0, 0, 800, 1000};
    // Each case adds one box and states what is left of it within the surface. A box covers its
    // origin but not its far edge: one starting at x = 640 is wholly outside a window 640 wide,
    // and one that ends there is kept uncut. For the box {-1, 414, 642, 132}, which runs from -1
    // to 641, both sides are cut, leaving 0 to 640.
    const struct {
        const char* what;
        PixelBox box;
        PixelBox surface;
        std::vector<PixelBox> kept;
    } cases[] = {
        {"inside", {10, 20, 30, 40}, window, {{10, 20, 30, 40}}},
        {"touching the left edge", {0, 20, 30, 40}, window, {{0, 20, 30, 40}}},
        {"touching the right edge", {610, 20, 30, 40}, window, {{610, 20, 30, 40}}},
        {"touching the bottom edge", {10, 0, 30, 40}, window, {{10, 0, 30, 40}}},
        {"touching the top edge", {10, 920, 30, 40}, window, {{10, 920, 30, 40}}},
        {"past the left edge", {-1, 414, 642, 132}, window, {{0, 414, 640, 132}}},
        {"past the right edge", {620, 20, 30, 40}, window, {{620, 20, 20, 40}}},
        {"past the bottom edge", {10, -15, 30, 40}, window, {{10, 0, 30, 25}}},
        {"past the top edge", {10, 950, 30, 40}, window, {{10, 950, 30, 10}}},
        {"over every edge", {-5, -5, 700, 1000}, window, {window}},
        {"wholly left", {-40, 20, 40, 40}, window, {}},
        {"wholly right", {640, 20, 30, 40}, window, {}},
        {"wholly below", {10, -40, 30, 40}, window, {}},
        {"wholly above", {10, 960, 30, 40}, window, {}},
        {"empty", {10, 20, 0, 40}, window, {}},
        {"the whole window", window, window, {window}},
        {"the last frame's window, after it shrank", window, smaller, {smaller}},
        {"a box of the old window beyond the new", {520, 720, 100, 100}, smaller, {}},
        {"the last frame's window, after it grew", window, larger, {window}},
        {"past the old window, after it grew", {600, 900, 150, 80}, larger, {{600, 900, 150, 80}}},
    };
    for (const auto& [what, box, surface, kept] : cases) {
        Damage damage;
        damage.add(box);
        // An empty list is expected where nothing is left, not a box without width or height.
        EXPECT_EQ(damage.within(surface).boxes(), kept) << what;
    }
}

}  // namespace
