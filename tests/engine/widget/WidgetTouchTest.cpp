#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/DragPanel.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TextField.h"
#include "engine/widget/WidgetLayer.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

class WidgetTouch : public WidgetTest {
protected:
    /// A 200 x 200 list at (100, 100), with ten rows of 100.
    ScrollPanel* addList() {
        auto* list = add<ScrollPanel>(root, "list", {100, 100, 200, 200});
        list->setInnerSize({200, 1000});
        for (int i = 0; i < 10; ++i) watch(add<Button>(list, "row" + std::to_string(i), {0, 900 - 100 * i, 200, 100}));
        return list;
    }

    Ref<WidgetLayer> layer = show(create<WidgetLayer>());
    Widget* root = layer->rootWidget();
};

TEST_F(WidgetTouch, ReleaseIsAClickOnlyWhileStillPressedHoweverFarTheFingerWent) {
    watch(add<Button>(root, "wide", {0, 0, 400, 100}));
    drag({10, 50}, {390, 50});
    drag({10, 50}, {10, 300});
    EXPECT_EQ(takeEvents(), (Events{"wide click", "wide cancel"}));
}

TEST_F(WidgetTouch, TheTopmostAvailableWidgetIsHit) {
    watch(add<Button>(root, "below", {0, 0, 100, 100}));
    auto* panel = add<Panel>(root, "panel", {0, 0, 40, 40});
    auto* above = watch(add<Button>(panel, "above", {0, 0, 100, 100}));
    const auto hit = [&] {
        tap(Point{50, 50});
        return takeEvents();
    };
    above->setBright(false);
    EXPECT_EQ(hit(), Events{"above click"});

    const std::vector<std::function<void(bool)>> obstacles{
        [&](bool on) { panel->setVisible(!on); },        [&](bool on) { panel->setEnabled(!on); },
        [&](bool on) { panel->setClipping(on); },        [&](bool on) { above->setTouchEnabled(!on); },
        [&](bool on) { panel->setZOrder(on ? -1 : 0); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        EXPECT_EQ(hit(), Events{"below click"});
        obstacle(false);
        EXPECT_EQ(hit(), Events{"above click"});
    }
}

TEST_F(WidgetTouch, ATouchOnNothingReachesTheLayerBelow) {
    watch(add<Button>(root, "page", {0, 0, 300, 300}));
    watch(add<Button>(show(create<WidgetLayer>())->rootWidget(), "popup", {0, 0, 100, 100}));
    tap(Point{50, 50});
    tap(Point{200, 200});
    EXPECT_EQ(takeEvents(), (Events{"popup click", "page click"}));
}

TEST_F(WidgetTouch, AListenerMayCloseItsOwnScreenWhichThenLeavesNothingBehind) {
    step();
    const size_t before = Object::liveCount();
    for (const auto listen : {&Widget::onPush, &Widget::onMove, &Widget::onRelease}) {
        auto* popup = show(create<WidgetLayer>());
        auto* button = add<Button>(add<ScrollPanel>(popup->rootWidget(), "list", {0, 0, 99, 99}), "ok", {0, 0, 99, 99});
        (button->*listen)([&](Widget* sender) {
            sender->parent()->removeAllChildren();
            popup->removeFromParent();
            m_events.push_back(sender->name());
        });
        step();
        drag({50, 50}, {52, 50});
        EXPECT_EQ(takeEvents(), Events{"ok"});
    }
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(WidgetTouch, DraggingARowScrollsTheListAndCancelsTheClick) {
    ScrollPanel* list = addList();
    EXPECT_EQ(list->container()->position(), (Point{0, -800}));
    drag({200, 250}, {200, 254});
    EXPECT_EQ(takeEvents(), Events{"row0 click"});

    list->onCancel(logger("let go"));
    press({200, 150});
    moveTo({230, 280});
    EXPECT_EQ(list->container()->position(), (Point{0, -670}));
    stepSeconds(0.5f);
    release({230, 280});
    stepSeconds(1);
    EXPECT_EQ(list->container()->position(), (Point{0, -670})) << "a finger that has rested does not fling";
    tap(Point{200, 150});
    tap(Point{200, 350});
    EXPECT_EQ(takeEvents(), (Events{"row1 cancel", "list let go", "row2 click"}));
}

TEST_F(WidgetTouch, AFlingStopsAtTheEndAndSaysSoAlsoAfterTheListHasMovedHouse) {
    const Ref<ScrollPanel> list = addList();
    list->removeFromParent();
    root->addChild(list);
    list->onScrollToBottom(logger("bottom"));
    drag({200, 110}, {200, 610}, 8);
    ASSERT_TRUE(stepUntil([&] { return !list->isScrolling(); }));
    EXPECT_EQ(list->container()->position(), (Point{0, 0}));
    EXPECT_EQ(takeEvents(), (Events{"row1 cancel", "list bottom"}));
}

TEST_F(WidgetTouch, ContentKeepsToTheTopLeftOfItsView) {
    ScrollPanel* list = addList();
    list->reveal(*list->findByName("row5"));
    EXPECT_THAT(list->findByName("row5")->worldCenter(), IsNear({200, 150}));
    list->scrollToTop();
    list->setAnchor({0.5f, 0.5f});
    EXPECT_THAT(list->findByName("row0")->worldCenter(), IsNear({100, 150}));

    list->setInnerSize({10, 10});
    EXPECT_EQ(list->innerSize(), (Size{200, 200}));
    list->container()->setSize({200, 50});
    list->scrollToTop();
    drag({100, 150}, {100, 20});
    stepSeconds(1);
    EXPECT_THAT(list->container()->worldPosition(), IsNear({0, 150}));
}

TEST_F(WidgetTouch, ABouncingDragPanelSpringsBack) {
    auto* map = add<DragPanel>(root, "map", {0, 0, 200, 200});
    map->setInnerSize({400, 400});
    map->setBounceEnabled(true);
    press({100, 100});
    moveTo({160, 150});
    EXPECT_EQ(map->container()->position(), (Point{30, -150}));
    release({160, 150});
    stepSeconds(1);
    EXPECT_EQ(map->container()->position(), (Point{0, -150}));
}

TEST_F(WidgetTouch, PagesTurnOnALongSwipeAndReportEveryRest) {
    auto* pages = add<PageView>(root, "pages", {0, 0, 300, 300});
    for (const char* name : {"a", "b", "c"}) watch(add<Button>(add<Panel>(pages, "page", {}), name, {0, 0, 300, 300}));
    pages->onPageTurn([&] { m_events.push_back(std::to_string(pages->currentPage())); });
    pages->scrollToPage(0);
    pages->scrollToPage(3);
    stepSeconds(1);
    for (const float distance : {-30.f, -100.f, 30.f, -100.f, -100.f, 100.f}) {
        drag({150, 150}, {150 + distance, 150});
        stepSeconds(1);
    }
    tap(Point{5, 5});
    EXPECT_EQ(takeEvents(), (Events{"0", "a cancel", "0", "a cancel", "1", "b cancel", "1", "b cancel", "2", "c cancel",
                                    "2", "c cancel", "1", "b click"}));
}

TEST_F(WidgetTouch, ControlsFollowTheFinger) {
    auto* box = add<CheckBox>(root, "box", {0, 0, 50, 50});
    box->onToggle(logger("toggle"));
    tap(Point{25, 25});
    drag({25, 25}, {25, 90});
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(takeEvents(), Events{"box toggle"});

    auto* slider = add<Slider>(root, "slider", {100, 0, 200, 20});
    tap(Point{150, 10});
    EXPECT_EQ(slider->percent(), 25);
    drag({150, 10}, {600, 90});
    EXPECT_EQ(slider->percent(), 100);
}

TEST_F(WidgetTouch, ATextFieldCountsAndMasksWholeCharacters) {
    auto* field = add<TextField>(root, "field", {0, 0, 200, 50});
    field->label().setPlaceholder("Name");
    field->label().setMaxLength(3);
    field->label().setPassword(true);
    type("x");
    EXPECT_EQ(field->label().text(), "Name");
    tap(Point{190, 40});
    type("a火龍b");
    EXPECT_EQ(field->text(), "a火龍");
    TextInput::instance().deleteBackward();
    EXPECT_EQ(field->text(), "a火");
    EXPECT_EQ(field->label().text(), "**");
}

}  // namespace
