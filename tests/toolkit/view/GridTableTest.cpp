/*
 * Drives a cGameTableView with simulated touches and direct calls, then checks its nodes, its
 * scroll offset and the pixels on the screen. Columns and cells are described by records from the
 * GGF_ builders, handed over with SetTableHeadData and SetTableData, and shown after CommitData
 * or, for later changes, UpdateTableRow. A row without a node can still have data:
 * GetTableDataNode gives null for a row scrolled out of sight. Callbacks receive the row behind a
 * void pointer, which rowOf turns back into a number for the fixture's list of clicks.
 */
#include "tavixsupport/ui/control/KxCheckBox.h"
#include "tavixsupport/ui/view/KxTabSimpleNode.h"
#include "tests/toolkit/view/KitTest.h"

using namespace engine;
using namespace nsGlobalGuiFunc;
using testing::ElementsAre;

namespace {

class GridTableTest : public KitTest {
protected:
    /// One text column, rows 50 high; the list spans y = 100 to 400.
    cGameTableView* addTextGrid(int rows, int visibleRows = 0) {
        // The 304 square has a rim of 2 on each side, so the list itself is 300 high and shows six
        // rows of 50. A visibleRows above rows pads the list with filler rows that have no data.
        cGameTableView* grid = GGF_AddGameTableView(scene(), {98, 98, 304, 304}, rows, 1, visibleRows);
        grid->SetTableHeadData(0, GGF_GetTableHeadFromLabel("", 300, {}, 20, HorizontalAlign::Left));
        grid->setRowHeight(50);
        for (int row = 0; row < rows; ++row)
            grid->SetTableData(row, 0, GGF_GetTableElementFromLabel(std::to_string(row)));
        grid->SetRowClickCallBack(recordClick());
        grid->CommitData();
        return grid;
    }

    cGameTableView::RowCallback recordClick() {
        return [this](Node*, void* row) { clicked.push_back(cGameTableView::rowOf(row)); };
    }

    static std::string shownText(cGameTableView* grid, int row) {
        // The cast yields null both for a missing node and for one that is not a label, so
        // "(none)" covers either case.
        const auto* label = dynamic_cast<Label*>(grid->GetTableDataNode(row, 0));
        return label ? label->text() : "(none)";
    }

    std::vector<int> clicked;
};

TEST_F(GridTableTest, AHundredRowsInATabAreFlungClippedAndTapped) {
    auto* tabs = show(KxTabSimpleNode::create({560, 760}, {160, 60}, {}, true, false, {}, "night.png"), {40, 100});
    writeImage("tab.png", 156, 60, {52, 60, 100});
    writeImage("tab_on.png", 156, 60, {170, 130, 50});
    for (const char* title : {"News", "Ranks"}) {
        tabs->AddPage(
            GGF_AddMenuImageLableButtonByList(nullptr, title, {"tab.png", "tab_on.png", ""},
                                              {colors::kGray, colors::kWhite, colors::kBlack}, 26, {}, {156, 60}),
            Layer::create());
    }
    cGameTableView* grid = GGF_AddGameTableView(tabs->GetPageNode(1), {{}, tabs->pageAreaSize()}, 100, 3, 0);
    grid->setHeaderHeight(52);
    grid->SetTableRowBK("night.png", "dusk.png", "night.png");
    grid->SetTableHeadData(0, GGF_GetTableHeadFromSprite("Flag", 120));
    grid->SetTableHeadData(1, GGF_GetTableHeadFromLabel("Name", 276, {}, 24, HorizontalAlign::Left));
    grid->SetTableHeadData(2, GGF_GetTableHeadFromLabel("Score", 160, colors::kYellow, 24, HorizontalAlign::Right));
    for (int row = 0; row < 100; ++row) {
        grid->SetTableData(row, 0, GGF_GetTableElementFromSprite(row % 3 ? "blue.png" : "red.png"));
        grid->SetTableData(row, 1, GGF_GetTableElementFromLabel("Player " + std::to_string(row)));
        grid->SetTableData(row, 2, GGF_GetTableElementFromLabel(std::to_string(9000 - 37 * row)));
    }
    grid->SetRowClickCallBack(recordClick());
    grid->CommitData();
    grid->SetSelectedBK("gold.png", false);

    // The grid sits on page 1 while page 0 is the one shown, so this tap must not reach it.
    tap({300, 700});
    EXPECT_THAT(clicked, ElementsAre()) << "its page is hidden";
    tap(tabs->GetItemNode(1));
    drag({300, 200}, {300, 600});
    stepSeconds(3);
    // After the drag and its fling row 0 has lost its node, and the limit of 14 children shows
    // that cells exist for the rows near the view, not for all 100.
    EXPECT_EQ(grid->GetTableDataNode(0, 1), nullptr);
    EXPECT_LE(grid->table()->container()->childCount(), 14);
    ASSERT_NE(grid->GetTableDataNode(28, 1), nullptr);

    const Point onRow = grid->GetTableDataNode(28, 1)->worldBoundingBox().center();
    tap(onRow);
    EXPECT_THAT(clicked, ElementsAre(28));
    const Image frame = capture();
    // 100 to the right of the name's centre there is no text, so the pixel shows the row's own
    // background, now gold.png.
    EXPECT_THAT(pixelAt(frame, onRow + Point{100, 0}), IsColor({170, 130, 50}));
    // The tab view starts at y = 100; one pixel lower nothing of a half-scrolled row may show.
    EXPECT_THAT(pixelAt(frame, {400, 99}), IsColor(kBlack));
    saveScreen("grid_in_tab");
}

TEST_F(GridTableTest, FillerRowsIgnoreTapsAndAClickMayCloseTheGrid) {
    cGameTableView* grid = addTextGrid(3, 10);
    // Counted from the top edge at 400, y = 270 lies 130 down, in row 2. y = 220 lies 180 down, in
    // row 3, which is the first filler row.
    tap({200, 270});
    tap({200, 220});
    EXPECT_THAT(clicked, ElementsAre(2));

    grid->SetRowClickCallBack([](Node* sender, void*) { sender->removeFromParent(); });
    // The raw pointer dangles once the callback has removed the grid, so its end is observed
    // through a weak reference. The drag of 5 is short enough to count as a click on row 0.
    const Weak<Node> watch = grid;
    dragAndStop({200, 370}, {200, 375});
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(GridTableTest, RowsAreUpdatedInPlaceInsertedRemovedAndResized) {
    cGameTableView* grid = addTextGrid(20);
    grid->ScrollToRow(5);
    EXPECT_EQ(grid->GetTableDataNode(5, 0)->worldBoundingBox().maxY(), 400);
    const Point scrolled = grid->table()->contentOffset();
    // Row 19 cannot come to the top: 20 rows of 50 in a view of 300 leave row 14 as the last
    // possible top row. The offset expected below is still that of row 5, so this call, the update
    // of the absent row 25 and the resize to the same count must all leave it alone.
    grid->ScrollToRow(19);
    grid->SetTableData(6, 0, GGF_GetTableElementFromLabel("new"));
    grid->UpdateTableRow(6);
    grid->UpdateTableRow(25);
    grid->ResizeRowCount(20);
    EXPECT_EQ(shownText(grid, 6), "new");
    EXPECT_EQ(grid->table()->contentOffset(), scrolled);

    // Two rows go from index 0, leaving 18 that begin with "2" and "3"; the empty row then goes
    // between them and makes 19.
    grid->RemoveTableRow(0, 2);
    grid->InsertEmptyTableRow(1);
    EXPECT_EQ(grid->GetRowCount(), 19);
    EXPECT_THAT((std::vector{shownText(grid, 0), shownText(grid, 1), shownText(grid, 2)}),
                ElementsAre("2", "(none)", "3"));

    grid->SetTableRowBindUserData(0, this);
    // Unlike the resize to an unchanged count above, a new count drops the cell data and the user
    // data, even of rows that remain. Valid rows are now 0 to 3.
    grid->ResizeRowCount(4);
    EXPECT_EQ(shownText(grid, 0), "(none)");
    EXPECT_EQ(grid->GetTableRowBindUserData(0), nullptr);
    EXPECT_FALSE(grid->SetTableData(4, 0, GGF_GetTableElementFromLabel("beyond")));
}

TEST_F(GridTableTest, ANodeCellIsHeldOutOfSightAndABuiltOneIsForgotten) {
    cGameTableView* grid = addTextGrid(40);
    // Holding the label keeps it alive after its cell is gone, so the null below means that the
    // grid has let go of it, not that the label died.
    const Ref<Node> built = grid->GetTableDataNode(0, 0);
    grid->ScrollToRow(20);
    EXPECT_EQ(grid->GetTableDataNode(0, 0), nullptr);

    const Weak<Node> node = GGF_AddNode(nullptr, {0, 0, 100, 20});
    grid->SetTableData(0, 0, GGF_GetTableElementFromNode(node));
    grid->UpdateTableRow(0, 40);
    // A frame passes so that temporary references are gone; after it only the grid's record can be
    // keeping the parentless node alive.
    step();
    ASSERT_NE(node.get(), nullptr);
    EXPECT_EQ(node->parent(), nullptr) << "a text column shows no node";

    grid->SetTableHeadData(0, GGF_GetTableHeadFromNode("", 300));
    grid->UpdateTableRow(0);
    // The column is 300 wide from x = 100 and row 0 spans y = 350 to 400, hence a centre of 100 +
    // 150 and 400 - 25.
    EXPECT_EQ(node->worldBoundingBox().center(), Point(250, 375));
    grid->SetTableData(0, 0, GGF_GetTableElementFromLabel("text"));
    grid->UpdateTableRow(0);
    step();
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(GridTableTest, TheRecordBuildersFillOneSharedRecordOfEachKind) {
    const stTabelHeadInfo& text = GGF_GetTableHeadFromLabel("Name", 200, {255, 0, 0}, 300, HorizontalAlign::Right);
    EXPECT_EQ(text.color, 0xFF0000u);
    // The size is kept in 8 bits, so 300 wraps to 44, and the excess must not spill into the
    // alignment.
    EXPECT_EQ(text.fontSize(), 300 - 256);
    EXPECT_EQ(text.alignment(), HorizontalAlign::Right);
    const stTabelHeadInfo& node = GGF_GetTableHeadFromNode("Face", 100);
    // Both references name one record, which each call overwrites in part. The checks on the text
    // column therefore come before this call, and the red colour survives because the node builder
    // does not set it.
    EXPECT_EQ(&node, &text);
    EXPECT_EQ(std::tuple(node.kind, node.title, node.color), std::tuple(eTableKind::Node, "Face", 0xFF0000u));
    EXPECT_EQ(GGF_GetTableHeadFromSprite("Flag", 50).style, 0u);

    GGF_GetTableElementFromLabel("kept");
    const Ref<Node> picture = GGF_AddNode(nullptr, {0, 0, 10, 10});
    const stTabelElement& cell = GGF_GetTableElementFromNode(picture);
    EXPECT_EQ(std::tuple(cell.text, cell.node.get()), std::tuple("kept", picture.get()));
    EXPECT_EQ(GGF_GetTableElementFromSprite("flag.png").node.get(), nullptr);
}

TEST_F(GridTableTest, RowsStillToBeLoadedStayEmptyAndAreAskedFor) {
    cGameTableView* grid = addTextGrid(40);
    std::vector<int> asked;
    grid->SetRequestDataRowIndex(20);
    grid->SetRequsetDataCallBack([&](Node*, void* row) { asked.push_back(*static_cast<int*>(row)); });
    grid->ScrollToRow(15);
    // Rows 15 to 20 fill the 300 of height and row 21 touches the lower edge. Both rows from index
    // 20 on are asked for, and stay empty although addTextGrid gave them data.
    EXPECT_THAT(asked, ElementsAre(20, 21));
    EXPECT_EQ(shownText(grid, 19), "19");
    EXPECT_EQ(grid->table()->cellAtIndex(20)->childCount(), 0);
}

TEST_F(GridTableTest, ACheckBoxInACellReportsToItsColumnUntilTouchesAreSwitchedOff) {
    cGameTableView* grid = GGF_AddGameTableView(scene(), {98, 98, 304, 304}, 3, 1, 0);
    // Taken as a copy, not a reference, because the builder's record is shared and the handler
    // below belongs to this column alone.
    stTabelHeadInfo column = GGF_GetTableHeadFromUserDefine("", 300, [grid](int, int, void*) {
        KxCheckBox* box = KxCheckBox::create("red.png", "green.png");
        box->setTouchPriority(-1);
        box->addListener(ControlEvent::ValueChanged, {grid, &cGameTableView::CheckBoxSelectCallBack});
        return box;
    });
    // No row callback is set on this grid, so a 2 in the list can only have come through the box's
    // listener and this handler.
    column.checkHandler = [&](Node* box, ControlEvent) { clicked.push_back(cGameTableView::rowOf(box->userData())); };
    grid->SetTableHeadData(0, column);
    grid->CommitData();

    const Point onBox = grid->GetTableDataNode(2, 0)->worldBoundingBox().center();
    tap(onBox);
    EXPECT_THAT(pixelAt(onBox), IsColor(kGreen));
    grid->setTouchEnabled(false);
    tap(onBox);
    EXPECT_THAT(clicked, ElementsAre(2));
}

}  // namespace
