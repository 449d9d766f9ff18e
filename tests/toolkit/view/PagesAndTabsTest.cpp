/*
 * Plays touches and timers against KxTurnPageLayer, KxRadioMenu and KxTabSimpleNode and compares
 * what they report with what they show. The paging fixture is its view's own delegate: it writes
 * each call into one list of strings, so a single comparison checks both the events and their
 * order, and its flag can veto a turn. The menu and tab tests collect selections through lambdas
 * instead. Several tests leave a gesture half done, by holding the finger down or hiding the view,
 * to check the state in between.
 */
#include "tavixsupport/ui/view/KxTabSimpleNode.h"
#include "tavixsupport/ui/view/KxTurnPageLayer.h"
#include "tests/toolkit/view/KitTest.h"

using namespace engine;
using namespace nsGlobalGuiFunc;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three pages of 400 × 300 at (100, 300): red, green and blue.
class TurnPageTest : public KitTest, public KxTurnPageLayerDelegate {
protected:
    // The three layers share one rectangle; the view itself sets them side by side, so page n is
    // in view at an offset of -400 * n.
    TurnPageTest() {
        writeImage("point.png", 20, 20, {60, 60, 60});
        writeImage("point_on.png", 20, 20, kWhite);
        KxTurnPageLayer::g_IniTurnPage("point.png", "point_on.png", {32, 32});
        pages = show(KxTurnPageLayer::create({400, 300}, nullptr, true), {100, 300});
        pages->setDelegate(this);
        for (const Color4 color : {kRed, kGreen, kBlue}) GGF_AddColorLayer(pages, {0, 0, 400, 300}, color);
    }

    void scrollTurnToPage(KxTurnPageLayer*, int page) override { heard.push_back("turn " + std::to_string(page)); }
    void clickTurnPage(KxTurnPageLayer*, int page) override { heard.push_back("click " + std::to_string(page)); }
    // Refusing is up to the flag, which a test may clear halfway through.
    bool scrollCanTurnToPage(int) override { return allowed; }
    bool scrollTurnToBorder(bool first) override {
        heard.emplace_back(first ? "first" : "last");
        return true;
    }

    static void swipe(float distance) {
        // The start depends on the direction so that the finger stays inside the view, x = 100 to
        // 500: -300 runs from 480 to 180, and 240 runs from 120 to 360.
        const Point from{distance < 0 ? 480 : 120, 450};
        drag(from, from + Point{distance, 0});
    }

    KxTurnPageLayer* pages;
    std::vector<std::string> heard;
    bool allowed = true;
};

TEST_F(TurnPageTest, ADragTurnsOncePastTheRatio) {
    // The threshold is the ratio times the page width of 400. At 0.5 that is 200, so 160 falls
    // back and 240 turns; at 0.25 it is 100, so 80 falls back and 120 turns.
    const struct {
        float ratio, distance;
        int page;
    } cases[] = {{0.5f, -160, 1}, {0.5f, -240, 2},  {0.5f, 160, 1}, {0.5f, 240, 0},
                 {0.25f, -80, 1}, {0.25f, -120, 2}, {0.25f, 80, 1}, {0.25f, 120, 0}};
    for (const auto& c : cases) {
        // Every case starts from the middle page, which has a neighbour on both sides.
        pages->TurnToPage(1, true, false);
        ASSERT_TRUE(pages->SetTurnRadio(c.ratio));
        swipe(c.distance);
        EXPECT_EQ(pages->currentPage(), c.page) << c.ratio << " " << c.distance;
        EXPECT_EQ(pages->contentOffset(), Point(-400 * c.page, 0));
    }
    // Half a page is accepted above, while a larger ratio is refused.
    EXPECT_FALSE(pages->SetTurnRadio(0.6f));
}

TEST_F(TurnPageTest, ThePointsMarkThePageAndTheNeighboursAreClipped) {
    swipe(-300);
    // The finger stays down, which holds the view between pages at an offset of -500: page 1 ends
    // at x = 400 and page 2 follows it.
    press({400, 450});
    moveTo({300, 450});
    int first = 0, second = 0;
    pages->GetPageAppearIndex(first, second);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 2));

    const Image frame = capture();
    // Three points 32 apart around x = 300 have their centres at 268, 300 and 332. Being 20 wide,
    // they cover 258 to 278, 290 to 310 and 322 to 342. The middle one is lit because page 1 stays
    // current until the turn is made.
    EXPECT_THAT(pixelAt(frame, {260, 340}), IsColor({60, 60, 60}));
    EXPECT_THAT(pixelAt(frame, {292, 340}), IsColor(kWhite));
    EXPECT_THAT(pixelAt(frame, {340, 340}), IsColor({60, 60, 60})) << "the row of points is centred on the view";
    EXPECT_THAT(pixelAt(frame, {450, 450}), IsColor(kBlue));
    EXPECT_THAT(pixelAt(frame, {90, 450}), IsColor(kBlack));
    saveScreen("turning_pages");
}

TEST_F(TurnPageTest, TheDelegateHearsOfBordersAndClicksAndMayRefuseATurn) {
    press({150, 450});
    moveTo({250, 450});
    // A pull of 100 past the first page has no effect until leaving the border is allowed; from
    // then on only the further 50 counts.
    EXPECT_EQ(pages->contentOffset().x, 0);
    pages->SetCanExitBorder(true);
    moveTo({300, 450});
    EXPECT_EQ(pages->contentOffset().x, 50);
    release({300, 450});
    tap({300, 450});
    allowed = false;
    swipe(-300);
    EXPECT_THAT(heard, ElementsAre("first", "click 0"));
    // A refused turn is not reported, and the pages stay where the finger left them.
    EXPECT_NEAR(pages->contentOffset().x, -300, 0.01);
}

TEST_F(TurnPageTest, AViewHiddenDuringADragTurnsAgainOnceShown) {
    press({450, 450});
    moveTo({400, 450});
    pages->setVisible(false);
    // The release comes while the view is hidden. If the view still held on to that touch, the
    // next swipe could not turn the page.
    release({400, 450});
    pages->setVisible(true);
    swipe(-300);
    EXPECT_THAT(heard, ElementsAre("turn 1"));
}

TEST_F(TurnPageTest, TurningByItselfGoesToAndFro) {
    pages->SetAutoTurnPage(true, 1);
    // One turn a second makes five in 5.5 seconds, reversing at the last and at the first page;
    // the spare half second lets the fifth finish.
    stepSeconds(5.5f);
    pages->SetAutoTurnPage(false, 0);
    stepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("turn 1", "turn 2", "turn 1", "turn 0", "turn 1"));
    EXPECT_EQ(pages->contentOffset().x, -400);
}

using TabsTest = KitTest;

TEST_F(TabsTest, ARadioMenuKeepsOneItemSelected) {
    // A plain function hears the presses; set afresh, since a repeat of the test finds it as the last one left it.
    static int presses;
    presses = 0;
    // The lambda has no capture, so it can serve as a plain function and still reach the static
    // counter.
    KxRadioMenu::setDealNodeEventBeginFunc([](unsigned) { return ++presses > 0; });
    Node* window = GGF_AddNode(scene(), {100, 100, 300, 40});
    KxRadioMenu* menu = GGF_AddRadioMenu(window, {}, true, {100, 40}, eRadioMenu::Row);
    std::vector<int> chosen;
    menu->setChangeSelectListener([&](Node* item) { chosen.push_back(item->tag()); });
    // Four items of 100 run from x = 100 to 500, but the window ends at 400, so the item tagged 13
    // lies wholly outside it.
    for (int tag = 10; tag < 14; ++tag) GGF_AddImageButton(menu, "red.png", "green.png", {}, {}, tag);
    // A child that is not a menu item is not taken in, which is why the count below is four.
    menu->addChild(Node::create());
    menu->SetClipNode(window);
    menu->GetMenuItemNode(2)->setEnabled(false);

    tap({140, 120});
    tap({240, 120});
    // This is heard as the third press but selects nothing. The tap at 440 falls outside the clip
    // node and is not even heard.
    drag({120, 120}, {145, 120});
    tap({440, 120});
    EXPECT_FALSE(menu->SwitchSelect(2, true));
    EXPECT_THAT(chosen, ElementsAre(10, 11));
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(menu->childCount(), 4);

    // Pushing another scene makes the menu leave the stage and return. Its selection must survive
    // that, while its clip node does not.
    Director::instance().pushScene(Scene::create());
    step();
    Director::instance().popScene();
    step();
    EXPECT_THAT(pixelAt({140, 120}), IsColor(kRed));
    EXPECT_THAT(pixelAt({240, 120}), IsColor(kGreen));
    tap({440, 120});
    EXPECT_THAT(chosen, ElementsAre(10, 11, 13)) << "the clip node is forgotten on leaving the scene";
}

TEST_F(TabsTest, TabsScrollInANarrowBarAndReportEachSwitchOnce) {
    EXPECT_EQ(KxTabSimpleNode::create({400, 40}, {80, 40}, {}, true, true), nullptr);
    std::vector<unsigned> switches;
    const auto record = [&](Node*, void* page) { switches.push_back(*static_cast<unsigned*>(page)); };
    auto* tabs =
        show(KxTabSimpleNode::create({400, 300}, {80, 40}, record, true, true, {200, 40}, "night.png"), {0, 0});
    for (const Color4 color : {kRed, kGreen, kBlue}) {
        ASSERT_TRUE(tabs->AddPage(ImageMenuItem::create("dusk.png", "gold.png"), ColorLayer::create(color)));
    }
    // An item that already has a page cannot be added a second time.
    EXPECT_FALSE(tabs->AddPage(tabs->GetItemNode(0), Layer::create()));
    EXPECT_THAT(pixelAt({390, 250}), IsColor(kRed));
    EXPECT_THAT(pixelAt({210, 280}), IsColor(kBlack));

    // Three tabs of 80 need 240 in a bar of 200, so the bar scrolls by at most 40. Tab 2 then
    // covers x = 120 to 200 and takes the tap at 130, where tab 1 was before.
    dragAndStop({150, 280}, {50, 280});
    EXPECT_THAT(switches, IsEmpty());
    tap({130, 280});
    tap({130, 280});
    EXPECT_THAT(pixelAt({390, 250}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({130, 280}), IsColor({170, 130, 50}));
    // SwitchPageNode changes the page silently and CallSwitchPageNode also reports it; the second
    // tap on tab 2 reports nothing either, which leaves 2 and 0.
    EXPECT_TRUE(tabs->SwitchPageNode(1));
    EXPECT_TRUE(tabs->CallSwitchPageNode(0));
    EXPECT_THAT(switches, ElementsAre(2, 0));
}

}  // namespace
