/*
 * Drives widgets on a touch layer with simulated fingers and compares the recorded events with an
 * expected list. The fixture shows a swallowing layer and hands its root widget to the tests,
 * which add named widgets there. Watched widgets and loggers write "name event" entries into one
 * shared log, and taking the events also empties it, so each expectation covers what happened
 * since the last one.
 */
#include "tavixsupport/ui/layout/UILayerEx.h"

#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "engine/widget/TextField.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

class KitLayer : public WidgetTest {
protected:
    UILayerEx* layer = show(UILayerEx::create(true));
    Widget* root = layer->rootWidget();
};

TEST_F(KitLayer, ASlideOfTwentyPointsSendsNoEventAtAll) {
    watch(add<Button>(root, "big", {0, 0, 300, 300}));
    // The limit is exact: a slide of 20 points cancels the click, while 19.9 still counts as one.
    drag({100, 100}, {120, 100}, 1);
    EXPECT_EQ(takeEvents(), Events{});
    drag({100, 100}, {119.9f, 100}, 1);
    EXPECT_EQ(takeEvents(), Events{"big click"});
}

TEST_F(KitLayer, APageStillSettlesAfterASlide) {
    auto* pages = add<PageView>(root, "pages", {0, 0, 300, 300});
    add<Panel>(pages, "first", {});
    const Panel* second = add<Panel>(pages, "second", {});
    // The slide is far beyond the click limit, yet the page view must still get the end of the
    // touch, or the second page would stop halfway.
    drag({250, 100}, {100, 100});
    stepSeconds(1);
    EXPECT_EQ(second->position(), Point{});
}

TEST_F(KitLayer, ThePressHookHearsOfHitsOnly) {
    // A plain function hears the presses; emptied, since a repeat of the test finds it as the last one left it.
    static Events pressed;
    pressed.clear();
    UILayerEx::setDealWedgetEventBeginFunc([](const Widget::Children& touched) {
        for (const Ref<Widget>& widget : touched) pressed.push_back(widget->name());
        return true;
    });
    add<Button>(root, "under", {0, 0, 100, 100});
    add<Button>(root, "over", {0, 0, 100, 100});
    // Both buttons cover the point, but the hook is given the upper one alone. The next two taps,
    // one beside the buttons and one on a hidden scene, must not reach it.
    tap(Point{50, 50});
    tap(Point{500, 500});
    scene()->setVisible(false);
    tap(Point{50, 50});
    EXPECT_EQ(pressed, Events{"over"});
    // The hook is static and would otherwise outlive this test.
    UILayerEx::setDealWedgetEventBeginFunc(nullptr);
}

TEST_F(KitLayer, OnlyAnAncestorClipsAndOnlyASwallowingLayerKeepsTheTouch) {
    watch(add<Button>(root, "back", {0, 0, 300, 300}));
    Node* window = show(Node::create());
    window->setContentSize({100, 100});
    // The reference keeps the layer alive while it has no parent between the two halves of the
    // test.
    const Ref<UILayerEx> front = UILayerEx::create(false);
    watch(add<Button>(front->rootWidget(), "front", {0, 0, 300, 300}));
    front->SetClipNode(window);
    window->addChild(front);
    // The first tap lies inside the 100 by 100 window and reaches both layers; the second lies
    // outside it and reaches the back one.
    tap(Point{50, 50});
    tap(Point{200, 200});
    EXPECT_EQ(takeEvents(), (Events{"front click", "back click", "back click"}));

    // Once removed, the layer has no clip node among its ancestors, so the same point now hits it,
    // and swallowing keeps the touch from the back.
    front->removeFromParent();
    front->SetSwallowsTouche(true);
    show(front.get());
    tap(Point{200, 200});
    EXPECT_EQ(takeEvents(), Events{"front click"});
}

TEST_F(KitLayer, AForcedReleaseClicksOnceAndSaysThatItIsForced) {
    add<Button>(root, "walk", {0, 0, 100, 100})->onRelease([&] {
        m_events.push_back(layer->isReleaseTouche() ? "forced" : "lifted");
    });
    press({50, 50});
    layer->releaseTouch();
    // The finger is lifted after the forced release, which must not click again. The tap that
    // follows shows that the forced flag has been reset.
    release({50, 50});
    tap(Point{50, 50});
    EXPECT_EQ(takeEvents(), (Events{"forced", "lifted"}));
}

TEST_F(KitLayer, ALongTouchNeedsARestingFingerAndIsStillAClick) {
    auto* card = watch(add<UIImageViewEx>(root, "card", {0, 0, 100, 100}));
    card->addLongTouchEvent(logger("long"));
    card->onMove(logger("move"));
    const auto hold = [&](float wobble, float seconds) {
        press({50, 50});
        moveTo({50 + wobble, 50});
        stepSeconds(seconds);
        release({50 + wobble, 50});
        // The extra second gives a long touch that was wrongly left pending the time to show up in
        // the log.
        stepSeconds(1);
        return takeEvents();
    };
    // A wobble of 9 points still counts as resting, 10 is a move and rules out the long touch, and
    // 0.15 seconds is too short.
    EXPECT_EQ(hold(9, 1), (Events{"card long", "card click"}));
    EXPECT_EQ(hold(10, 1), (Events{"card move", "card click"}));
    EXPECT_EQ(hold(0, 0.15f), Events{"card click"});
}

TEST_F(KitLayer, AnImageViewShowsAndGivesBackACallersSprite) {
    writeImage("card.png", 60, 80);
    UIImageViewEx* view = UIImageViewEx::create();
    view->setPosition({100, 100});
    root->addChild(view);
    Sprite* card = Sprite::create("card.png");
    card->setColor(colors::kRed);
    view->ReplaceSprite(card);
    // Handing in the sprite already shown must neither lose it nor add it twice.
    view->ReplaceSprite(card);
    EXPECT_EQ(view->renderer()->childCount(), 1);
    EXPECT_EQ(view->bounds(), (Rect{-30, -40, 60, 80}));
    EXPECT_THAT(pixelAt({75, 65}), IsColor(kRed));

    EXPECT_EQ(view->RemoveSprite().get(), card);
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(view->size(), Size{});
    EXPECT_EQ(view->RemoveSprite().get(), nullptr);
    view->setTexture("card.png");
    EXPECT_THAT(pixelAt({75, 65}), IsColor(kWhite));
}

TEST_F(KitLayer, ASwappedTextFieldKeepsItsSettingsAndReportsTheKeyboard) {
    writeImage("content/ui/common/editbg.png", 12, 12, kBlue);
    // A field without a parent cannot be swapped in place, and a button is no text field; both
    // give null.
    EXPECT_EQ(TextField2Ex(create<TextField>()), nullptr);
    EXPECT_EQ(TextField2Ex(add<Button>(root, "button", {})), nullptr);

    auto* plain = add<TextField>(root, "secret", {100, 100, 200, 30});
    plain->setText("ab");
    plain->label().setPassword(true);
    plain->label().setMaxLength(4);
    UITextFieldEx* field = TextField2Ex(plain);
    ASSERT_EQ(root->findByName("secret"), field);
    EXPECT_TRUE(field->isPasswordEnabled());
    EXPECT_EQ(field->virtualRenderer()->worldBoundingBox(), (Rect{100, 100, 200, 40}));

    field->addInsertTextEvent(logger("typed"));
    field->addEventListener(
        [&](Widget*, UITextFieldEx::Event event) { m_events.push_back(std::to_string(static_cast<int>(event))); });
    // The point is 35 above the field's lower edge: outside the plain height of 30, inside the 40
    // of the swapped field.
    tap(Point{290, 135});
    TextInput::instance().deleteBackward();
    // "ab" has become "a", and the limit of 4 leaves room for "cde".
    TextInput::instance().insertText("cdefg");
    step(2);
    field->didNotSelectSelf();
    step(2);
    EXPECT_EQ(field->getStringValue(), "acde");
    EXPECT_EQ(takeEvents(), (Events{"0", "secret typed", "2", "3", "1"}));
}

}  // namespace
