/*
 * Checks how widgets look by building a small tree under a widget layer and reading single pixels
 * of the frame. The pictures are flat colours or two halves, and the points are chosen so that a
 * wrong place, cut, stretch or state gives another colour. Where nothing is drawn the frame is
 * black.
 */
#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/Panel.h"
#include "engine/widget/WidgetLayer.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

class WidgetLook : public WidgetTest {
protected:
    WidgetLook() {
        writeImage("red.png", 40, 40, kRed);
        writeImage("green.png", 40, 40, kGreen);
        // Red on the left and blue on the right, so that a cut, a squeeze and a flip can be told
        // apart.
        Image halves(40, 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 40; ++x) halves.setPixel(x, y, x < 20 ? kRed : kBlue);
        }
        writeImage("halves.png", halves);
    }

    static Panel* addFilled(Widget* parent, const Rect& area, Color4 color) {
        auto* panel = add<Panel>(parent, "filled", area);
        panel->setFill({.kind = PanelFill::Kind::Solid, .solid = color.rgb()});
        return panel;
    }

    // Initialised before the constructor's body runs, so the layer is on show before the pictures
    // are written.
    Widget* root = show(create<WidgetLayer>())->rootWidget();
};

TEST_F(WidgetLook, ChildrenArePlacedFromTheParentsAnchorAndDrawnOverItsBackground) {
    Panel* panel = addFilled(root, {300, 300, 200, 200}, kBlue);
    panel->setAnchor({0.5f, 0.5f});
    // Anchored at its middle, the panel covers 200 to 400, and the child's origin is the anchor
    // point at 300, not the panel's corner. A z-order of -1 still leaves the child above its
    // parent's background.
    addFilled(panel, {0, 0, 20, 20}, kRed)->setZOrder(-1);
    EXPECT_THAT(pixelAt({205, 205}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({310, 310}), IsColor(kRed));
    EXPECT_THAT(pixelAt({410, 410}), IsColor(kBlack));
}

TEST_F(WidgetLook, ClipsNestAndSurviveAChildThatSwitchesTheScissorOff) {
    struct ScissorUser : Node {
        void draw() override {
            Renderer::instance().setScissor({0, 0, 10, 10});
            Renderer::instance().disableScissor();
        }
    };
    auto* outer = add<Panel>(root, "outer", {100, 100, 100, 100});
    auto* inner = add<Panel>(outer, "inner", {50, 50, 100, 100});
    outer->setClipping(true);
    inner->setClipping(true);
    // Added ahead of the fill, it leaves the scissor off, and the fill must be clipped all the
    // same.
    inner->addNode(make<ScissorUser>());
    // The fill would cover all three points below. The clips are 100 to 200 and 150 to 250, so
    // just 150 to 200 may show: 125 is outside the inner one and 225 outside the outer one.
    addFilled(inner, {-500, -500, 1000, 1000}, kRed);
    EXPECT_THAT(pixelAt({175, 175}), IsColor(kRed));
    EXPECT_THAT(pixelAt({125, 125}), IsColor(kBlack));
    EXPECT_THAT(pixelAt({225, 225}), IsColor(kBlack));
}

TEST_F(WidgetLook, AButtonShowsItsState) {
    auto* button = add<Button>(root, "button", {0, 0, 100, 100});
    button->setPictures("red.png", "green.png");
    // The picture is 40 pixels wide, so colour at 90 also shows that it is stretched over the
    // button.
    EXPECT_THAT(pixelAt({90, 90}), IsColor(kRed));
    press({50, 50});
    EXPECT_THAT(pixelAt({90, 90}), IsColor(kGreen));
    release({50, 50});
    EXPECT_THAT(pixelAt({90, 90}), IsColor(kRed));

    button->setFocused(true);
    tap(Point{50, 50});
    // The focus keeps the pressed picture after the finger has left.
    EXPECT_THAT(pixelAt({90, 90}), IsColor(kGreen));
    button->setBright(false);
    // A darkened red and not green: the normal picture is used although the button has the focus.
    EXPECT_THAT(pixelAt({90, 90}), IsColor({166, 0, 0, 255}));
}

TEST_F(WidgetLook, ALoadingBarIsCutNotSqueezed) {
    auto* bar = add<LoadingBar>(root, "bar", {0, 0, 400, 20});
    bar->setPicture("halves.png");
    struct Case {
        int percent;
        LoadingBar::Direction direction;
        Color4 at50, at150, at250, at350;
    };
    // The picture is stretched tenfold, so its colours meet at 200. At 75 from the right, 100 to
    // 400 is shown: black at 50, red at 150, then blue. A squeezed bar at 50 would have blue at
    // 150. Percentages outside 0 to 100 act as the nearer end.
    for (const Case& expected : {Case{50, LoadingBar::Direction::FromLeft, kRed, kRed, kBlack, kBlack},
                                 Case{75, LoadingBar::Direction::FromRight, kBlack, kRed, kBlue, kBlue},
                                 Case{-5, LoadingBar::Direction::FromLeft, kBlack, kBlack, kBlack, kBlack},
                                 Case{250, LoadingBar::Direction::FromLeft, kRed, kRed, kBlue, kBlue}}) {
        bar->setDirection(expected.direction);
        bar->setPercent(expected.percent);
        EXPECT_THAT((std::vector{pixelAt({50, 10}), pixelAt({150, 10}), pixelAt({250, 10}), pixelAt({350, 10})}),
                    testing::ElementsAre(IsColor(expected.at50), IsColor(expected.at150), IsColor(expected.at250),
                                         IsColor(expected.at350)))
            << expected.percent;
    }
}

TEST_F(WidgetLook, AnImageTakesItsPicturesSizeUnlessToldOtherwiseAndFlipsInPlace) {
    auto* image = add<ImageView>(root, "image", {100, 100, 200, 50});
    image->setPicture("halves.png");
    image->setFlippedX(true);
    for (const bool nineSlice : {true, false}) {
        image->setNineSlice(nineSlice);
        // The flip swaps the halves within the same area, 100 to 300, whether or not the image is
        // sliced.
        EXPECT_THAT(pixelAt({105, 140}), IsColor(kBlue));
        EXPECT_THAT(pixelAt({295, 140}), IsColor(kRed));
    }
    image->setIgnoresSize(true);
    EXPECT_EQ(image->size(), (Size{40, 10}));

    image->setPicture("absent.png");
    // The image of 40 x 10 covers this point, so it would still be blue if the old picture had
    // stayed.
    EXPECT_THAT(pixelAt({105, 105}), IsColor(kBlack));
    EXPECT_EQ(takeMissing().size(), 1u);
}

TEST_F(WidgetLook, ActionsMoveAndFadeAWidget) {
    auto* image = add<ImageView>(root, "image", {0, 0, 40, 40});
    image->setPicture("red.png");
    image->runAction(actions::moveTo(0.1f, {100, 100}));
    image->runAction(actions::fadeTo(0.1f, 128));
    // Longer than both actions, which run side by side and must stop exactly at their targets.
    stepSeconds(0.3f);
    EXPECT_EQ(image->position(), (Point{100, 100}));
    // Red at opacity 128 over black leaves 128. The point is the middle of the widget where it has
    // moved to.
    EXPECT_THAT(pixelAt({120, 120}), IsColor({128, 0, 0, 255}));
}

}  // namespace
