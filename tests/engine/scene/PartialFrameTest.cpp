#include <GLES2/gl2.h>

#include "engine/action/Actions.h"
#include "engine/render/FramePainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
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
            return std::array{kRed, kGreen, kBlue, kWhite}[static_cast<size_t>((x + 2 * y) / 7 % 4)];
        }));
    }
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
    scissor->addChild(striped(300, 300));
    scissor->setPosition(350, 550);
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
    for (int row = 0; row < 8; ++row) {
        Sprite* line = striped(120, 40);
        line->setPosition(60, 20 + 45 * row);
        rows->addChild(line);
    }
    ASSERT_FALSE(paint().empty());
    ASSERT_TRUE(painter.paintedWhole());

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
        step(2);
        const Damage drawn = paint();
        EXPECT_FALSE(drawn.empty()) << what;
        EXPECT_FALSE(painter.paintedWhole()) << what;
        EXPECT_LT(drawn.area(), windowArea() / 4) << what;
        EXPECT_EQ(painter.checkedFrames(), ++checked) << what;
        EXPECT_EQ(painter.mismatch(), "") << what;
        EXPECT_TRUE(paint().empty()) << what << ", a frame later";
    }
}

TEST_F(PartialFrameTest, TheCheckFindsAPixelLeftStale) {
    show(ColorLayer::create(kBlue));
    Sprite* walker = show(striped(10, 10), {100, 100});
    paint();
    // Spoils the kept picture where the next frame has no reason to draw.
    glBindFramebuffer(GL_FRAMEBUFFER, painter.framebuffer());
    glEnable(GL_SCISSOR_TEST);
    glScissor(500, 50, 1, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    walker->setPosition(110, 100);
    paint();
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
    painter.forget();
    walker->setPosition(102, 100);
    paint();
    EXPECT_TRUE(painter.paintedWhole());
    View::instance().setSurfaceSize({640, 480});
    paint();
    EXPECT_TRUE(painter.paintedWhole());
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
    EXPECT_EQ(damage.area(), 225 + 100 + 100 + 16);
    damage.simplify(3);
    EXPECT_THAT(damage.boxes(), testing::UnorderedElementsAre(PixelBox{0, 0, 15, 15}, PixelBox{100, 0, 10, 22},
                                                              PixelBox{500, 500, 4, 4}));
    damage.simplify(1);
    EXPECT_THAT(damage.boxes(), testing::ElementsAre(PixelBox{0, 0, 504, 504}));
}

}  // namespace
