/*
 * Builds buttons, bars, steppers, alerts, grids and panels through the helper functions and checks
 * them by pixels, positions and callbacks. Coloured test pictures tell which state a control is
 * showing, since a single pixel identifies the file in use. Touches are simulated in screen
 * points, and handlers append to local lists that are compared at the end of a sequence. Some
 * tests also save a picture of the screen. Several helpers report bad arguments through null or
 * false, and the tests expect exactly that.
 */
#include "engine/widget/ImageView.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/control/KxCheckBox.h"
#include "tavixsupport/ui/control/KxControlProgressBar.h"
#include "tavixsupport/ui/control/KxGraySprite.h"
#include "tavixsupport/ui/control/KxLabelTTFEx.h"
#include "tavixsupport/ui/control/KxModalAlert.h"
#include "tavixsupport/ui/control/cAlertCoverLayer.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"
#include "tavixsupport/ui/text/TextFormats.h"
#include "tests/toolkit/view/KitTest.h"

using namespace engine;
using namespace nsGlobalGuiFunc;
using testing::ElementsAre;

namespace {

using ControlsTest = KitTest;

TEST_F(ControlsTest, AButtonFiresForATapInsideItsClipNodeOnly) {
    // A plain function hears the presses; set afresh, since a repeat of the test finds it as the last one left it.
    static int presses;
    presses = 0;
    KxControlButtonEx::setDealNodeEventBeginFunc([](unsigned) { return ++presses > 0; });
    // The window covers 100 to 200 in both directions, while the button inside it reaches to x =
    // 300.
    Node* window = GGF_AddNode(scene(), {100, 100, 100, 100});
    std::vector<ControlEvent> events;
    KxControlButtonEx* button = GGF_AddControlButtonEx(
        window, "red.png", "green.png", {0, 0, 200, 100}, [&](Node*, ControlEvent event) { events.push_back(event); },
        ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside);
    button->SetClipNode(window);

    press({150, 150});
    // This pixel is outside the window, so the clip node limits touches but not drawing.
    EXPECT_THAT(pixelAt({290, 190}), IsColor(kGreen));
    // A slide of 19 points still fires; the next one, of 20, does not. The third is short but ends
    // below the button and so counts as a release outside.
    release({150, 169});
    drag({150, 150}, {150, 170});
    drag({150, 105}, {150, 95});
    // This point is on the button but outside the window. Together with the tap on the hidden
    // window it adds nothing, which leaves three presses and two events.
    tap({250, 150});
    window->setVisible(false);
    tap({150, 150});
    EXPECT_THAT(events, ElementsAre(ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside));
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlsTest, AListButtonHasALookForEachState) {
    // Colours and files share one order: normal, highlighted, disabled, selected.
    const std::vector<Color3> titleColors = {colors::kWhite, colors::kYellow, colors::kGray, colors::kBlack};
    const auto add = [&](const std::vector<std::string>& files, float fontSize) {
        return GGF_AddControlButtonListEx(scene(), "OK", files, titleColors, {100, 100}, {200, 80}, true, fontSize);
    };
    // Without a picture for the normal state no button is made, and nothing is left behind in the
    // scene.
    EXPECT_EQ(add({"", "green.png"}, 24), nullptr);
    EXPECT_EQ(scene()->childCount(), 0);
    // A size this small ends up as the title's scale.
    EXPECT_EQ(add({"red.png"}, 8)->title()->scale(), 8);

    KxControlButtonEx* button = add({"red.png", "", "blue.png", "green.png"}, 24);
    const auto* title = static_cast<Label*>(button->title());
    button->setSelected(true);
    EXPECT_THAT(pixelAt({105, 105}), IsColor(kGreen));
    button->setHighlighted(true);
    // The highlighted look has no file and falls back to the normal one, even though the button is
    // selected. Its title colour is still that of the highlighted state.
    EXPECT_THAT(pixelAt({105, 105}), IsColor(kRed));
    EXPECT_EQ(title->color(), colors::kYellow);
    // The call on the scene reaches the buttons below it, and the disabled look wins over the
    // other two.
    GGF_SetTouchEnabled(scene(), false);
    EXPECT_THAT(pixelAt({105, 105}), IsColor(kBlue));
    EXPECT_EQ(title->color(), colors::kGray);
}

TEST_F(ControlsTest, AnEmptyButtonTakesItsRectangleWithinAMenuAtTheRectanglesOrigin) {
    std::vector<int> tags;
    GGF_AddEmptyButton(
        scene(), {100, 200, 50, 50}, [&](Node* item) { tags.push_back(item->tag()); }, 7);
    // The menu is placed at the rectangle's origin and the item at the same offset inside it, so
    // the origin counts twice: the button covers 200 to 250 by 400 to 450, not the rectangle as
    // given.
    tap({125, 225});
    EXPECT_THAT(tags, ElementsAre());
    tap({225, 425});
    EXPECT_THAT(tags, ElementsAre(7));
}

TEST_F(ControlsTest, AGridLayerFillsItsCellsAndGrowsWithItsScrollView) {
    // A cell wider than the layer leaves no room for even one column.
    EXPECT_EQ(KxAutoAveLayoutLayer::create({300, 200}, {301, 100}), nullptr);
    KxAutoAveLayoutLayer* grid = GGF_AddAutoAveLayoutLayer(nullptr, {}, {300, 200}, {100, 100});
    KxScrollViewEx* view = GGF_AddScrollViewEx(scene(), {300, 200}, ScrollDirection::Vertical, grid);
    std::vector<Node*> items;
    // The grid has three columns and two rows. Item 4 is wider than its cell and is fitted to it;
    // item 6 finds no free cell and stays where it was put.
    for (int i = 0; i < 7; ++i) items.push_back(GGF_AddNode(grid, {-1, -1, i == 4 ? 150 : 80, 80}));
    EXPECT_EQ(items[0]->boundingBox(), Rect(10, 100, 80, 80));
    EXPECT_EQ(items[4]->boundingBox(), Rect(100, 0, 100, 100));
    EXPECT_EQ(items[6]->position(), Point(-1, -1));

    EXPECT_TRUE(GGF_AutoChangeSize(7, grid, view, {100, 100}, false));
    // Seven items need a third row, so the grid grows to 300. The first row stays in place on
    // screen and the new one lies below the view, at -100.
    EXPECT_EQ(items[0]->worldBoundingBox(), Rect(10, 100, 80, 80));
    EXPECT_EQ(items[6]->worldBoundingBox(), Rect(10, -100, 80, 80));
    items[0]->removeFromParent();
    // Removing the first item moves the others up one place. Item 6 is now sixth: third column,
    // 200 plus half a cell, in the middle row at 100.
    EXPECT_EQ(items[6]->position(), Point(250, 100));

    GGF_AutoChangeSize(6, grid, view, {100, 100}, false);
    // Six items would fit into 200, but by default the grid does not shrink.
    EXPECT_EQ(grid->contentSize().height, 300);
    GGF_AutoChangeSize(2, grid, view, {100, 100}, true, true, Size{250, 500});
    // Two items need a single row of 100, and the width stops at the 250 of the size passed in.
    EXPECT_EQ(view->viewSize(), Size(250, 100));
    // The grid and the view are swapped here, which is refused.
    EXPECT_FALSE(GGF_AutoChangeSize(2, view, grid, {100, 100}, true));
}

TEST_F(ControlsTest, AProgressBarShowsItsShareAndKeepsItsLimitsApart) {
    KxControlProgressBar* bar = show(KxControlProgressBar::create("blue.png", "red.png", {400, 20}), {100, 100});
    bar->setValue(25);
    // A quarter of 400 points puts the boundary at x = 200, so the samples lie 3 points on either
    // side of it.
    EXPECT_THAT(pixelAt({197, 110}), IsColor(kRed));
    EXPECT_THAT(pixelAt({203, 110}), IsColor(kBlue));
    bar->setMinimumValue(100);
    // The minimum has reached the old maximum, so the maximum moves to one above it and the value
    // of 25 is raised to 100.
    EXPECT_EQ(std::pair(bar->getValue(), bar->getMaximumValue()), std::pair(100, 101));
    bar->setMaximumValue(10);
    // The same rule the other way round: the minimum gives way to 9, and the value comes down to
    // 10.
    EXPECT_EQ(std::pair(bar->getMinimumValue(), bar->getValue()), std::pair(9, 10));
}

TEST_F(ControlsTest, AStepperStopsAtItsLimitUnlessItWraps) {
    std::vector<double> values;
    const auto record = [&](Node* sender, ControlEvent) { values.push_back(static_cast<Stepper*>(sender)->value()); };
    KxControlStepperEx* stepper =
        GGF_AddKxControlStepperEx(scene(), {100, 100}, "red.png", "green.png", record, 5, 2, 4);
    // The upper limit is 5, so the second tap changes nothing. With wrapping on, the next tap goes
    // round to the lower limit of 2.
    tap({220, 120});
    tap({220, 120});
    EXPECT_EQ(stepper->value(), 5);
    stepper->setWraps(true);
    tap({220, 120});
    EXPECT_EQ(values.back(), 2);
}

TEST_F(ControlsTest, EqualLabelsShareAPictureAndAGraySpriteLosesItsColor) {
    KxLabelTTFEx* first = GGF_AddLabelEx(scene(), "Gold", 30, colors::kWhite, {});
    KxLabelTTFEx* second = GGF_AddLabelEx(scene(), "Gold", 30, colors::kRed, {});
    show(KxGraySprite::create("green.png"), {100, 100});
    // Green weighs 0.587, and 0.587 * 255 is 150.
    EXPECT_THAT(pixelAt({110, 110}), IsColor({150, 150, 150}));
    ASSERT_NE(first->texture(), nullptr);
    // The colour is not part of the shared picture, so white and red labels can use the same one.
    // A new text then changes the second label and leaves the first as it was.
    EXPECT_EQ(first->texture(), second->texture());
    second->setText("Gold coins");
    EXPECT_GT(second->contentSize().width, first->contentSize().width);

    EXPECT_EQ(KxGraySprite::createWithSpriteFrameName("nothing"), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre("frame nothing"));
}

TEST_F(ControlsTest, AnAlertBlocksTheScreenAndCallsBackOnceAfterItHasGone) {
    writeImage("extensions/background.png", 60, 60, {30, 36, 64});
    writeImage("extensions/ribbon.png", 60, 60, {52, 60, 100});
    writeImage("extensions/button.png", 60, 60, {170, 130, 50});
    std::vector<std::string> calls;
    GGF_AddColorLayer(scene(), {0, 0, 640, 960}, {90, 140, 110});
    GGF_AddEmptyButton(scene(), {0, 0, 640, 960}, [&] { calls.emplace_back("screen"); });
    // The cancel handler looks for the cover layer itself, so a call made before the alert is gone
    // would be logged as "too early".
    KxModalAlert::PopupOnLayer(
        scene(), "Leave the battle?", "Leave", "Stay", [&] { calls.emplace_back("ok"); },
        [&] { calls.emplace_back(scene()->childByTag(cAlertCoverLayer::kTag) ? "too early" : "cancel"); });
    // Gives the alert time to open before it is measured and tapped.
    stepSeconds(0.5f);
    saveScreen("modal_alert");

    const Node* box = scene()->childByTag(cAlertCoverLayer::kTag)->childByTag(cAlertCoverLayer::kBoxTag);
    EXPECT_EQ(box->contentSize().width, 620);
    // This point is on the cover, beside the box; the button behind it must not hear the tap.
    tap({20, 20});
    const Point cancel = box->children().back()->worldBoundingBox().center();
    tap(cancel);
    // The second tap checks that the answer is given once, however often the button is hit.
    tap(cancel);
    stepSeconds(0.3f);
    // With the alert gone, the same point reaches the screen button again.
    tap({20, 20});
    EXPECT_THAT(calls, ElementsAre("cancel", "screen"));
}

TEST_F(ControlsTest, NodesAreStackedCenteredAndScaled) {
    Node* column = GGF_AddNode(scene(), {100, 100, 0, 0});
    Node* top = GGF_AddNode(column, {5, 0, 60, 20});
    Node* bottom = GGF_AddNode(column, {0, 0, 90, 30});
    EXPECT_TRUE(GGF_AutoChangeSize(column));
    // The last child stands at the bottom, so the first is lifted by its height of 30 and keeps
    // its x of 5. The column becomes 20 + 30 high.
    EXPECT_EQ(top->position(), Point(5, 30));
    EXPECT_EQ(column->contentSize(), Size(60, 50));
    GGF_AutoChangeSize(column, {-10, 100}, true, Size{500, 120});
    // The height stops at the 120 of the size passed in, and the width is not reduced by the -10.
    EXPECT_EQ(column->contentSize(), Size(60, 120));

    GGF_SetNodeToRefNodeCenter(bottom, GGF_AddLayer(scene(), {300, 400, 100, 100}));
    // The two nodes have different parents, so their centres are compared in world coordinates.
    EXPECT_EQ(bottom->worldBoundingBox().center(), Point(350, 450));
    // A reference size with a zero in it cannot be divided by and is refused.
    EXPECT_FALSE(g_SetSizeScale(top, {10, 10}, {0, 2}));
    g_SetSizeScale(top, {10, 10}, {50, 50}, {0, 100});
    // Each side is scaled by 10 / 50, so 100 becomes 20 and 0 stays 0.
    EXPECT_EQ(top->contentSize(), Size(0, 20));
}

TEST_F(ControlsTest, PicturesAreChangedAnimatedAndCaptured) {
    NineSlice* panel = GGF_Add9Image(scene(), "red.png", {100, 100, 200, 100});
    EXPECT_TRUE(GGF_Change9Image(panel, "blue.png"));
    EXPECT_EQ(panel->boundingBox(), Rect(100, 100, 200, 100));
    GGF_AddActionSprite(panel, {}, true, {"red.png", "green.png"}, 1);
    // At one second a picture, 3.5 seconds falls into the fourth turn, which is green.
    stepSeconds(3.5f);

    ASSERT_TRUE(GGF_SaveNodeToFile(panel, "panel.png"));
    const auto saved = Image::load("panel.png");
    ASSERT_TRUE(saved);
    // Rows of the saved image count from the top, so row 10 shows the panel and row 90 the
    // animated sprite in its lower left corner.
    EXPECT_THAT(saved->pixel(10, 10), IsColor(kBlue));
    EXPECT_THAT(saved->pixel(10, 90), IsColor(kGreen));
    show(GGF_GetNodeSprite(panel), {400, 400});
    step();
    // The sprite made from the panel must stand upright: green is again at the lower left.
    EXPECT_THAT(pixelAt({410, 410}), IsColor(kGreen));

    auto* caption = create<LabelWidget>();
    EXPECT_TRUE(GGF_SetLabelShadow(caption, {2, -2}, 210, 0.5f));
    EXPECT_TRUE(caption->label().hasShadow());
    // An image view has no label to outline, so the call reports failure.
    EXPECT_FALSE(GGF_SetLabelStroke(create<ImageView>(), colors::kBlack, 1));
}

TEST_F(ControlsTest, EveryBuilderStandsItsNodeOnTheGivenPoint) {
    // A table without any formats is valid and is enough for the rich text box below.
    writeFile("config/textformat.xml", "<formats/>");
    ASSERT_TRUE(g_InitTextFormat());
    writeImage("thumb.png", 36, 40);
    writeImage("common/layerbg_2.png", 30, 30, {30, 36, 64});
    const Color3 white = colors::kWhite;
    Node* parent = scene();
    // The menu stands at the origin, so the places of its items are also places on the screen.
    Menu* menu = GGF_AddMenu(parent, {});
    const std::vector<std::function<Node*(Point)>> builders = {
        [&](Point p) { return GGF_AddLabel(parent, "A plain label", 26, white, p); },
        [&](Point p) {
            return GGF_AddLabelWithBG(parent, "On a panel", 26, {p, {240, 50}}, "dusk.png", false, white);
        },
        [&](Point p) {
            return GGF_AddMultiLineSuperEditbox(parent, p, {300, 40}, "A rich text box");
        },
        [&](Point p) {
            return GGF_AddEditBox(parent, "Your name", {p, {240, 50}}, "night.png", 8);
        },
        [&](Point p) { return GGF_AddImage(parent, "blue.png", p); },
        [&](Point p) {
            return GGF_AddControlButton(parent, "Button", "gold.png", p, {240, 50}, 26);
        },
        [&](Point p) {
            return GGF_AddControlButtonEx(parent, "Kit button", "gold.png", p, {240, 50}, true, 26);
        },
        [&](Point p) {
            return GGF_AddControlButtonByListEx(parent, {"dusk.png"}, p, {240, 50}, true);
        },
        [&](Point p) { return GGF_AddKxControlStepper(parent, p, "dusk.png", "gold.png", {}, 9, 0, 3); },
        [&](Point p) {
            return GGF_AddControlSwitch(parent, p, "night.png", "gold.png", "dusk.png", "thumb.png", {}, "On", "Off",
                                        18, white);
        },
        [&](Point p) { return GGF_AddImageLabelButton(menu, "Item", p, {}, 1, "gold.png", "red.png", 22, white); },
        [&](Point p) { return GGF_AddLabelButton(menu, GGF_AddLabel(nullptr, "A label item", 26, white, p), {}); },
        [&](Point p) {
            // The layer has no parent yet; the scroll view is expected to take over its place.
            return GGF_AddScrollView(parent, GGF_AddColorLayer(nullptr, {p, {600, 50}}, {52, 60, 100}), {240, 50},
                                     ScrollDirection::Horizontal, true);
        },
    };
    Point point{60, 880};
    for (const auto& build : builders) {
        const Node* node = build(point);
        ASSERT_NE(node, nullptr) << point.y;
        // Compares the node's own lower left corner on screen, whatever its anchor or parent.
        EXPECT_THAT(node->toWorldSpace({}), IsNear(point));
        // The rows are 68 apart, so the thirteenth and last stands at 880 - 12 * 68 = 64, still on
        // the screen.
        point.y -= 68;
    }
    saveScreen("builders");
}

}  // namespace
