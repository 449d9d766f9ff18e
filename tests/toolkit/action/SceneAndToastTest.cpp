/*
 * Drives the letterboxed scene, the kit's menus and the toast through the running engine, and
 * checks them by pixels, taps and callback counts. `openScene` readies the bar pictures and the
 * screen size before it shows a blue content node, whose edges the tests then measure. `addButton`
 * makes a one-item menu whose item appends its letter to `tapped`, so that string tells which
 * menus took a tap and in what order.
 */
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "tavixsupport/ui/control/KxTweenText.h"
#include "tavixsupport/ui/control/MyMenu.h"
#include "tavixsupport/ui/scene/cSceneEx.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SceneAndToastTest : public EngineTest {
protected:
    /// Runs a letterboxed scene whose content is blue, between red bars.
    void openScene(Size screen) {
        for (const std::string n : {"1", "2"}) writeImage("wightadapter" + n + ".png", 98, 240, kRed);
        for (const std::string n : {"1", "2", "3", "4"}) writeImage("heightadapter" + n + ".png", 320, 190, kRed);
        // Set before the scene is created, since the content's offset and the bars follow from the
        // screen's size.
        View::instance().setDesignSize(screen);
        Director::instance().replaceScene(cSceneEx::create());
        step();
        content = show(ColorLayer::create(kBlue, cSceneEx::kContentSize));
    }

    template <class Kind>
    void addButton(char name, Rect area) {
        MenuItem* item = MenuItem::create([this, name] { tapped += name; });
        item->setContentSize(area.size);
        item->setPosition(area.center());
        show(Kind::create({item}));
    }

    Node* content = nullptr;
    std::string tapped;
};

TEST_F(SceneAndToastTest, AWideScreenGetsSideBarsThatTakeTaps) {
    openScene({720, 960});
    // Half the spare width, (720 - 640) / 2 = 40. The content spans 40 to 680, and the samples lie
    // within 3 of an edge.
    EXPECT_EQ(content->position(), Point(40, 0));
    for (const int x : {2, 37, 683, 717}) EXPECT_THAT(pixelAt({x, 480}), IsColor(kRed)) << x;
    for (const int x : {43, 677}) EXPECT_THAT(pixelAt({x, 480}), IsColor(kBlue)) << x;

    // The button is wider than the screen, yet 20 and 700 fall on the bars, so the tap at 50 alone
    // reaches it.
    addButton<MyMenu>('a', {-100, 0, 900, 960});
    for (const int x : {20, 50, 700}) tap({x, 480});
    EXPECT_EQ(tapped, "a");
}

TEST_F(SceneAndToastTest, ATallScreenGetsBarsAboveAndBelow) {
    openScene({640, 1136});
    // (1136 - 960) / 2 = 88, so the content spans 88 to 1048.
    EXPECT_EQ(content->position(), Point(0, 88));
    for (const int x : {5, 635}) {
        for (const int y : {85, 1051}) EXPECT_THAT(pixelAt({x, y}), IsColor(kRed)) << x << ", " << y;
        for (const int y : {91, 1045}) EXPECT_THAT(pixelAt({x, y}), IsColor(kBlue)) << x << ", " << y;
    }
}

TEST_F(SceneAndToastTest, AScreenOfTwoToThreeGetsNothing) {
    openScene({640, 960});
    EXPECT_EQ(scene()->childCount(), 1);
    EXPECT_EQ(content->position(), Point(0, 0));
}

TEST_F(SceneAndToastTest, TheKitsMenusComeAfterTheEnginesWhateverTheOrder) {
    addButton<Menu>('e', {0, 0, 100, 100});
    addButton<MyMenu>('m', {0, 0, 200, 100});
    addButton<underMenu>('u', {0, 0, 300, 100});
    // 50 lies in all three buttons, 150 in the last two and 250 in `u` alone.
    for (const int x : {50, 150, 250}) tap({x, 50});
    EXPECT_EQ(tapped, "emu");
}

TEST_F(SceneAndToastTest, AToastShownDuringAFadeStillCallsBack) {
    Director::instance().replaceScene(Scene::create(), 1);
    stepSeconds(0.5f);
    int calls = 0;
    KxTweenText::show("A present", [&] { ++calls; });
    stepSeconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneAndToastTest, AToastRisesFromTheContentsCentreAndCallsBackAsItGoes) {
    openScene({640, 1136});
    writeImage("textbg.png", 500, 70, {20, 16, 40, 255});
    KxTweenText::IniTextFormat("textbg.png", {254, 249, 224});
    int calls = 0;
    // A null text must not call back; if it did, the count would jump by 100.
    KxTweenText::show(nullptr, [&] { calls += 100; });
    KxTweenText::show("Not enough gold", [&] { ++calls; });
    // Being weak, this does not keep the toast alive, and reads null once the toast is destroyed.
    const Weak<Node> toast = scene()->children().back();

    stepSeconds(0.5f);
    EXPECT_THAT(toast->position(), IsNear({320, 568}));
    saveScreen("toast");
    stepSeconds(1.95f);
    EXPECT_THAT(toast->position(), IsNear({320, 668}));
    EXPECT_EQ(calls, 0);
    stepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toast.get());
    // The format is the process's, and its picture goes with this test's folder.
    KxTweenText::IniTextFormat("", {});
}

}  // namespace
