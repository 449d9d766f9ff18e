/*
 * Checks scrolling and cell handling by comparing offsets, cell corners and pixels after simulated
 * touches. In the first half a subclass counts the calls of RollEnd, so that a fling can be
 * awaited and shown to end just once. In the second half the fixture is both data source and
 * delegate of a KxTableViewEx: it supplies size, count and cells, and notes the index of each
 * tapped cell. Offsets grow as content moves up, so the top of tall content lies at the most
 * negative offset.
 */
#include "tests/toolkit/view/KitTest.h"

using namespace engine;
using namespace nsGlobalGuiFunc;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// RollEnd is a virtual hook of the view; overriding it is how the tests learn that movement has
// ended.
struct CountingScrollView : KxScrollViewEx {
    void RollEnd() override { ++rollEnds; }
    int rollEnds = 0;
};

/// A 200 × 400 view at (100, 100), onto the top of red content 2000 high.
class ScrollViewExTest : public KitTest {
protected:
    ScrollViewExTest() {
        view = show(create<CountingScrollView, &KxScrollViewEx::initWithViewSize>(Size{200, 400}, nullptr), {100, 100});
        view->setDirection(ScrollDirection::Vertical);
        // Content of 2000 in a view of 400 gives offsets from -1600, where the top shows, to 0.
        view->setContentSize({200, 2000});
        GGF_AddColorLayer(view, {0, 0, 200, 2000}, kRed);
    }

    CountingScrollView* view;
};

TEST_F(ScrollViewExTest, AFlingRunsOutOnceAndOneThatHitsTheEndSnapsBack) {
    // The frames of the fling add up to (20 - 1) / 0.05 = 380, so the content comes to rest near
    // -1020.
    drag({150, 150}, {150, 350});
    ASSERT_TRUE(stepUntil([&] { return view->rollEnds > 0; }));
    // 200 by the finger, then 20 a frame less 5 % each time, until 1 a frame.
    EXPECT_NEAR(view->contentOffset().y, -1600 + 200 + 380, 2);
    // Another second of frames would expose a second report for the same fling.
    stepSeconds(1);
    EXPECT_EQ(view->rollEnds, 1);

    view->setContentOffset({0, -1500});
    // The finger alone takes the offset to -1800, beyond the limit of -1600. The fling and the way
    // back together count as one end.
    drag({150, 450}, {150, 150});
    ASSERT_TRUE(stepUntil([&] { return view->rollEnds == 2; }));
    EXPECT_EQ(view->contentOffset(), Point(0, -1600));
}

TEST_F(ScrollViewExTest, APressStopsAFlingSilentlyAndWithoutBounceThereIsNone) {
    drag({150, 150}, {150, 350});
    // A touch during the fling holds the content at once, and neither the wait nor the release may
    // set it moving again or report an end.
    press({150, 200});
    const Point caught = view->contentOffset();
    step(5);
    release({150, 200});
    step(5);
    EXPECT_EQ(view->contentOffset(), caught);
    EXPECT_EQ(view->rollEnds, 0);

    // With bouncing off there is no fling, so the end is reported within a frame of the release.
    // The total is 1 because the caught fling added nothing.
    view->setBounces(false);
    drag({150, 150}, {150, 350});
    step();
    EXPECT_EQ(view->rollEnds, 1);
}

TEST_F(ScrollViewExTest, AFlingDoesNotPushNarrowContentSideways) {
    // At 50 wide the content is narrower than the view, and the sideways limits must not shift it.
    // The second check proves that the fling did run, as the finger alone reaches only -1400.
    view->setContentSize({50, 2000});
    drag({150, 150}, {150, 350});
    stepSeconds(2);
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_GT(view->contentOffset().y, -1100);
}

TEST_F(ScrollViewExTest, AViewHiddenDuringADragTakesTouchesAgainOnceShown) {
    press({150, 150});
    moveTo({150, 250});
    view->setVisible(false);
    // The drag had reached -1500 when the view was hidden. Neither this release nor the whole drag
    // after it may move the content, yet they must not block the next touch.
    release({150, 250});
    dragAndStop({150, 150}, {150, 200});
    EXPECT_EQ(view->contentOffset().y, -1500);

    view->setVisible(true);
    dragAndStop({150, 150}, {150, 200});
    // The tolerance covers the tiny extra move that dragAndStop makes before it lifts the finger.
    EXPECT_NEAR(view->contentOffset().y, -1450, 0.1);
}

TEST_F(ScrollViewExTest, BarsFollowTheContentAndTheDirectionAndDrawingIsClipped) {
    view->SetRollVisible(true);
    // The reference keeps the bar alive after the change of direction detaches it, so that its
    // parent can still be asked for.
    const Ref<NineSlice> bar = view->GetRollSprite(ScrollDirection::Vertical);
    // The bar is as long as the visible share, 400 * 400 / 2000 = 80, and starts at the top, 400 -
    // 80 = 320.
    EXPECT_EQ(bar->boundingBox(), Rect(190, 320, 10, 80));
    dragAndStop({150, 150}, {150, 350});
    // The content has moved 200 of its 1600, so the bar moves an eighth of its 320 of travel,
    // which is 40.
    EXPECT_THAT(bar->position(), IsNear({190, 280}));

    const Image frame = capture();
    EXPECT_THAT(pixelAt(frame, {295, 400}), IsColor(kWhite));
    EXPECT_THAT(pixelAt(frame, {150, 499}), IsColor(kRed));
    EXPECT_THAT(pixelAt(frame, {150, 501}), IsColor(kBlack));
    EXPECT_THAT(pixelAt(frame, {150, 98}), IsColor(kBlack));

    view->setDirection(ScrollDirection::Horizontal);
    EXPECT_EQ(bar->parent(), nullptr);
    // The content is exactly as wide as the view, so there is nothing to scroll and the bar stays
    // hidden.
    EXPECT_FALSE(view->GetRollSprite(ScrollDirection::Horizontal)->isVisible());
    EXPECT_EQ(view->GetRollSprite(ScrollDirection::Both), nullptr);
}

TEST_F(ScrollViewExTest, PagingGoesToTheNextPageBoundary) {
    view->setDirection(ScrollDirection::Horizontal);
    view->setContentSize({1000, 400});
    // From between two pages the nearest boundary in that direction is taken; from a boundary it
    // is a full page of 100. At 0, and at -900 where the last page begins, there is nowhere to go
    // and the call returns false.
    const struct {
        decltype(&GGF_OnScrollLeftPage) turn;
        float from, to;
    } cases[] = {{GGF_OnScrollLeftPage, -150, -100},  {GGF_OnScrollLeftPage, -200, -100},
                 {GGF_OnScrollLeftPage, 0, 0},        {GGF_OnScrollRightPage, -150, -200},
                 {GGF_OnScrollRightPage, -200, -300}, {GGF_OnScrollRightPage, -900, -900}};
    for (const auto& c : cases) {
        view->setContentOffset({c.from, 0});
        EXPECT_EQ(c.turn(view, {100, 400}), c.from != c.to) << c.from;
        // The move is animated, so its result is read only after it has had time to finish.
        stepSeconds(0.5f);
        EXPECT_EQ(view->contentOffset().x, c.to) << c.from;
    }
}

/// A 200 × 400 list at (100, 100), of cells 100 × 50.
class TableViewExTest : public KitTest, public KxTableViewDataSourceEx, public KxTableViewDelegateEx {
protected:
    // The initialisers of the members have run before this body, so the data source already
    // answers with 100 cells when the table is created.
    TableViewExTest() {
        table = show(KxTableViewEx::create(this, {200, 400}), {100, 100});
        table->setDelegate(this);
    }

    Size cellSizeForTable(KxTableViewEx*) override { return {100, 50}; }
    unsigned numberOfCellsInTableView(KxTableViewEx*) override { return count; }
    TableCell* tableCellAtIndex(KxTableViewEx* from, unsigned) override {
        // Cells that left the view are used first; only a fresh one is counted, which lets a test
        // put a limit on how many are made.
        if (TableCell* cell = from->dequeueCell()) return cell;
        ++cellsMade;
        return TableCell::create();
    }
    void tableCellTouched(KxTableViewEx*, TableCell* cell) override { tapped.push_back(cell->index()); }
    void scrollViewDidScroll(ScrollView*) override {}

    // The cell is used without a check, so the index must be one that currently has a cell.
    Point cornerOf(unsigned index) const { return table->cellAtIndex(index)->toWorldSpace({}); }

    unsigned count = 100;
    int cellsMade = 0;
    std::vector<unsigned> tapped;
    KxTableViewEx* table;
};

TEST_F(TableViewExTest, EachOrderAndDirectionPlacesCellsWhereTapsFindThem) {
    // In the default order index 0 is at the bottom, so the last cell lies under the top edge at
    // 500.
    EXPECT_EQ(cornerOf(99), Point(100, 450));
    tap({150, 480});

    table->setVerticalFillOrder(KxTableViewEx::FillOrder::TopDown);
    EXPECT_EQ(cornerOf(0), Point(100, 450));
    tap({150, 440});

    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    EXPECT_EQ(cornerOf(1), Point(200, 100));
    // The list moves left by 180. The tap at 250 then falls 250 - 100 + 180 = 330 into the row,
    // which is cell 3.
    dragAndStop({290, 120}, {110, 120});
    tap({250, 120});
    EXPECT_THAT(tapped, ElementsAre(99, 1, 3));
}

TEST_F(TableViewExTest, OnlyOneFingerThatStaysNearIsATap) {
    table->setVerticalFillOrder(KxTableViewEx::FillOrder::TopDown);
    // A movement of 15 is still a tap, while 25 along either axis is not. Two fingers down
    // together give no tap, even if neither moves.
    dragAndStop({150, 420}, {150, 435});
    EXPECT_THAT(tapped, ElementsAre(1));

    tapped.clear();
    dragAndStop({150, 300}, {150, 325});
    dragAndStop({150, 300}, {175, 300});
    press({150, 300}, 0);
    press({150, 200}, 1);
    release({150, 300}, 0);
    release({150, 200}, 1);
    EXPECT_THAT(tapped, IsEmpty());

    count = 2;
    table->reloadData();
    tap({150, 120});
    EXPECT_THAT(tapped, ElementsAre(1)) << "the blank area counts as the last cell";
}

TEST_F(TableViewExTest, CellsAreReusedAndAnEmptyListHasNone) {
    // Ten drags of 350 move the list by 3500 of its 4600, which puts cell 25 in view and 99 far
    // out of it. Eight cells fill the 400 of height and a ninth can show in part, hence the limit
    // of nine.
    for (int i = 0; i < 10; ++i) dragAndStop({150, 130}, {150, 480});
    ASSERT_NE(table->cellAtIndex(25), nullptr);
    EXPECT_EQ(table->cellAtIndex(99), nullptr);
    EXPECT_LE(cellsMade, 9);

    count = 0;
    // The count drops without a reload, so it is the scrolling that has to notice that the cells
    // are no longer valid.
    dragAndStop({150, 150}, {150, 350});
    EXPECT_EQ(table->container()->childCount(), 0) << "a list emptied without a reload kept its cells";
    table->reloadData();
    drag({150, 150}, {150, 350});
    tap({150, 300});
    EXPECT_EQ(table->container()->childCount(), 0);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(TableViewExTest, InsertingAndRemovingMoveTheLaterCells) {
    count = 3;
    table->setVerticalFillOrder(KxTableViewEx::FillOrder::TopDown);
    TableCell* last = table->cellAtIndex(2);
    // The data source must report the new count before the table is told of the insertion.
    ++count;
    table->insertCellAtIndex(1);
    // The same object is now found at index 3: later cells are renumbered and moved, not built
    // anew.
    EXPECT_EQ(table->cellAtIndex(3), last);
    for (unsigned i = 0; i < count; ++i) EXPECT_EQ(cornerOf(i), Point(100, 450 - 50 * i));

    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(2), last);
    // After the removal it is third again, at 450 - 2 * 50 = 350.
    EXPECT_EQ(cornerOf(2), Point(100, 350));
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
}

}  // namespace
