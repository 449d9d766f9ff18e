/*
 * Drives menus, buttons, steppers, switches, edit boxes and scroll views with simulated touches
 * and typing, then checks the pixels drawn, the values held and the callbacks made. Plain red,
 * green and blue pictures stand for a control's states, so one pixel tells which state is on
 * screen. A control is shown in the scene before it is touched, and stepSeconds lets time pass for
 * what repeats, animates or springs back. The scroll view tests use a second fixture, which is
 * also the view's delegate.
 */
#include "engine/control/EditBox.h"
#include "engine/control/Menu.h"
#include "engine/control/ScrollView.h"
#include "engine/control/Stepper.h"
#include "engine/control/Switch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ControlTest : public EngineTest {
protected:
    ControlTest() {
        writeImage("red.png", 100, 60, kRed);
        writeImage("green.png", 100, 60, kGreen);
        writeImage("blue.png", 100, 60, kBlue);
        writeImage("thumb.png", 40, 60);
    }

    MenuCallback counting() {
        return [this] { ++calls; };
    }
    void countChanges(Control* control) {
        control->addListener(ControlEvent::ValueChanged, [this] { ++calls; });
    }

    // Shared by counting and countChanges, so a test that used both could not tell their calls
    // apart.
    int calls = 0;
};

TEST_F(ControlTest, AMenuItemFollowsTheFingerAndFiresOnlyOnAReleaseInside) {
    auto* item = ImageMenuItem::create("red.png", "green.png", "blue.png", counting());
    item->setPosition(100, 100);
    show(Menu::create({item}));

    press({100, 100});
    EXPECT_THAT(pixelAt({100, 100}), IsColor(kGreen));
    // The finger is still down here: sliding off must restore the normal picture at once, before
    // the release that then calls nothing.
    moveTo({300, 100});
    EXPECT_THAT(pixelAt({100, 100}), IsColor(kRed));
    release({300, 100});
    EXPECT_EQ(calls, 0);

    tap(item);
    EXPECT_EQ(calls, 1);

    item->setEnabled(false);
    tap(item);
    EXPECT_THAT(pixelAt({100, 100}), IsColor(kBlue));
    item->setEnabled(true);
    // The item itself is enabled again, so only the hidden scene can keep this tap from counting;
    // calls stays at 1.
    scene()->setVisible(false);
    tap(item);
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlTest, AMenuSurvivesBeingInterruptedOrRemovedByItsOwnItem) {
    auto* item = LabelMenuItem::create(Label::create("Close", "Arial", 30));
    item->setPosition(100, 100);
    const Weak<Menu> menu = show(Menu::create({item}));
    // Captures the weak reference, so the callback does not keep alive the menu whose end is
    // checked below.
    item->setCallback([&] { menu->removeFromParent(); });

    press({100, 100});
    stepSeconds(0.2f);
    EXPECT_GT(item->scale(), 1);
    // Touch goes off while the item is held and enlarged. The menu never hears the release, so it
    // has to put the scale back to 1 by itself.
    menu->setTouchEnabled(false);
    release({100, 100});
    menu->setTouchEnabled(true);
    EXPECT_EQ(item->scale(), 1);

    // The menu is removed while it is still handling this tap. It must last until its own code has
    // returned and be gone once the tap is over.
    tap(item);
    EXPECT_FALSE(menu.get());
}

TEST_F(ControlTest, AToggleTurnsBeforeItCalls) {
    auto* toggle =
        ToggleMenuItem::create({ImageMenuItem::create("red.png", ""), ImageMenuItem::create("blue.png", "")});
    std::vector<std::size_t> seen;
    // Reads the index during the call: the first tap has to record 1 and the second 0, which shows
    // that the toggle had already turned.
    toggle->setCallback([&] { seen.push_back(toggle->selectedIndex()); });
    toggle->setPosition(100, 100);
    show(Menu::create({toggle}));

    tap(toggle);
    EXPECT_THAT(pixelAt({100, 100}), IsColor(kBlue));
    tap(toggle);
    EXPECT_THAT(pixelAt({100, 100}), IsColor(kRed));
    EXPECT_THAT(seen, ElementsAre(1, 0));
}

TEST_F(ControlTest, AButtonShowsItsStateAndSendsTheEventsAskedFor) {
    auto* button = show(ControlButton::create(Label::create("OK", "Arial", 20), NineSlice::create("red.png")), {0, 0});
    button->setBackground(ControlState::Highlighted, NineSlice::create("green.png"));
    button->setPreferredSize({300, 80});
    std::vector<ControlEvent> events;
    button->addListener(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
                        [&](Node*, ControlEvent event) { events.push_back(event); });

    // Lies outside the picture's own 100 by 60 but inside the preferred 300 by 80, so both the
    // touch area and the background must have grown.
    press({290, 70});
    EXPECT_THAT(pixelAt({290, 70}), IsColor(kGreen));
    release({290, 70});
    // Begins inside and lifts at y 200, above the button's height of 80, which gives the
    // TouchUpOutside. The disabled tap that follows must add no third event.
    drag({10, 10}, {10, 200});
    button->setEnabled(false);
    tap(button);

    EXPECT_THAT(pixelAt({290, 70}), IsColor(kRed));
    EXPECT_THAT(events, ElementsAre(ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside));
}

TEST_F(ControlTest, AStepperStepsRepeatsAndWraps) {
    auto* stepper = show(Stepper::create(Sprite::create("red.png"), Sprite::create("green.png")), {0, 0});
    // The two 100-wide pictures lie side by side, so x 50 steps down and x 150 steps up. At 0 the
    // value stays put, since wrapping is still off.
    tap({50, 30});
    EXPECT_EQ(stepper->value(), 0);
    tap({150, 30});
    EXPECT_EQ(stepper->value(), 1);

    press({150, 30});
    stepSeconds(1);
    release({150, 30});
    const double held = stepper->value();
    // The value was 1 before the press, so holding for a second must have made at least four
    // steps. The later check shows that the repeating ends with the release.
    EXPECT_GE(held, 5);
    stepSeconds(1);
    EXPECT_EQ(stepper->value(), held);

    stepper->setWraps(true);
    stepper->setValue(0);
    tap({50, 30});
    EXPECT_EQ(stepper->value(), 100);
}

TEST_F(ControlTest, ASwitchIsTappedOrDraggedPastTheMiddle) {
    auto* control = show(Switch::create(Sprite::create("blue.png"), Sprite::create("green.png"),
                                        Sprite::create("red.png"), Sprite::create("thumb.png")),
                         {100, 0});
    countChanges(control);
    EXPECT_THAT(pixelAt({110, 30}), IsColor(kGreen));
    // The switch begins at x 100, so nothing of it may show at x 90.
    EXPECT_THAT(pixelAt({90, 30}), IsColor(kBlack));

    tap(control);
    EXPECT_THAT(pixelAt({190, 30}), IsColor(kRed));
    // A move of 20 leaves the switch off and one of 40 turns it on, so the middle lies between
    // them. The short drag must not report a change either: calls counts the tap and the long
    // drag, 2 in all.
    drag({120, 30}, {140, 30});
    EXPECT_FALSE(control->isOn());
    drag({120, 30}, {160, 30});
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(calls, 2);
}

TEST_F(ControlTest, AnEditBoxTakesWholeCharactersWhileItHasTheKeyboard) {
    auto* box = show(EditBox::create({300, 50}, NineSlice::create("blue.png")), {20, 800});
    box->setMaxLength(4);
    // The box has not been tapped yet, so this text must not reach it.
    type("early");
    tap(box);
    // The line break is dropped and the limit of 4 counts characters, not bytes: one letter and
    // three characters of three UTF-8 bytes each fit, and the last is refused. Deleting likewise
    // takes off a whole character.
    type("a\n龙骑士团");
    EXPECT_EQ(box->text(), "a龙骑士");
    TextInput::instance().deleteBackward();
    EXPECT_EQ(box->text(), "a龙骑");

    box->setInputMode(EditBox::InputMode::Numeric);
    // Numeric mode filters what is typed from now on and leaves the earlier text alone: x is
    // refused and 7 fills the fourth place.
    type("x7");
    // A tap outside the box takes the keyboard away, so the deletion that follows must not remove
    // the 7.
    tap({500, 100});
    TextInput::instance().deleteBackward();
    EXPECT_EQ(box->text(), "a龙骑7");
    const auto& events = box->keyboardEvents();
    EXPECT_TRUE(events.attached && events.inserted && events.deleted && events.detached);

    tap(box);
    // The box still has the keyboard here; unless it gives that up on leaving, the receiver would
    // outlast it.
    box->removeFromParent();
    EXPECT_FALSE(TextInput::instance().receiver());
}

TEST_F(ControlTest, AnEditBoxKeepsLongTextInsideAndHidesPasswords) {
    auto* box = show(EditBox::create({300, 50}, NineSlice::create("blue.png")), {170, 800});
    const auto pictureOf = [&](const std::string& text) {
        box->setText(text);
        const Image frame = capture();
        // Takes the bytes of rows 100 up to 170 as one strip. The first comparison proves that the
        // text lies in it, without which the equality for passwords would mean nothing. Both words
        // have six letters, so their lengths give no difference away.
        return std::string(frame.at(0, 100), frame.at(0, 170));
    };
    EXPECT_TRUE(pictureOf("secret") != pictureOf("public"));
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_TRUE(pictureOf("secret") == pictureOf("public"));

    box->setInputFlag(EditBox::InputFlag::Sensitive);
    box->setText("A name that is much too long to fit the box");
    tap(box);
    saveScreen("edit_box");
    const Image frame = capture();
    // The box starts at x 170, and the row at y 822 crosses it. Long text that slid out to the
    // left would colour some pixel here; the loop stops two pixels short of the edge.
    for (int x = 0; x < 168; ++x) ASSERT_THAT(pixelAt(frame, {x, 822}), IsColor(kBlack)) << x;
}

class ScrollViewTest : public EngineTest, public ScrollViewDelegate {
protected:
    ScrollViewTest() {
        view->setContentSize({200, 1000});
        view->setDirection(ScrollDirection::Vertical);
        // Set last, so that nothing the calls above may cause is counted in scrolls.
        view->setDelegate(this);
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    // Covers x 100 to 300 and y 100 to 400. With content 1000 high, the offset rests between 300 -
    // 1000 = -700 and 0.
    ScrollView* view = show(ScrollView::create({200, 300}), {100, 100});
    int scrolls = 0;
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndAreClipped) {
    auto* content = ColorLayer::create(kRed, {200, 1000});
    view->addChild(content);
    EXPECT_EQ(content->parent(), view->container());
    // The view's top edge is at y 400, so 390 is inside and 410 is content that shows only once
    // clipping is off.
    EXPECT_THAT(pixelAt({150, 390}), IsColor(kRed));
    EXPECT_THAT(pixelAt({150, 410}), IsColor(kBlack));
    view->setClips(false);
    EXPECT_THAT(pixelAt({150, 410}), IsColor(kRed));
}

TEST_F(ScrollViewTest, AnOffsetIsClampedOnlyWithoutBounceAndToldAtOnce) {
    view->setContentOffset({0, -900});
    EXPECT_EQ(view->contentOffset(), Point(0, -900));
    view->setBounces(false);
    view->setContentOffset({0, -900});
    EXPECT_EQ(view->contentOffset(), Point(0, -700));
    // One call for each offset set, the clamped one included; turning bounce off must not report a
    // scroll of its own.
    EXPECT_EQ(scrolls, 2);

    view->setContentOffset({0, -100}, true);
    step(2);
    // Two steps into the animation the offset must still be far from -100, which tells a gradual
    // move from a jump.
    EXPECT_LT(view->contentOffset().y, -300);
    stepSeconds(1);
    EXPECT_EQ(view->contentOffset(), Point(0, -100));
}

TEST_F(ScrollViewTest, AFlingCarriesOnAlongItsAxisAndAPullSpringsBack) {
    // The finger moves 40 across and 100 down. Across, nothing may move in a vertical view; down,
    // passing -250 means that the fling went on for over 150 after the release.
    drag({150, 350}, {190, 250});
    stepSeconds(2);
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_LT(view->contentOffset().y, -250);

    view->setContentOffset({0, 0});
    // Pulls 200 upwards from offset 0, the upper limit. The offset may pass the limit while
    // bouncing is on, but must be back at exactly 0 within a second.
    drag({150, 150}, {150, 350});
    EXPECT_GT(view->contentOffset().y, 100);
    stepSeconds(1);
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

}  // namespace
