/*
 * Turns a panel into a table whose columns share one cell builder, and refills it by setting the
 * row count before the reload.
 */
#include "Classes/view/common/ListGrid.h"

#include "engine/widget/Widget.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"

using namespace nsGlobalGuiFunc;

cGameTableView* g_AddListGrid(engine::Widget& panel, int rows, int columns, int rowHeight,
                              const ItemCellBuilder& build) {
    cGameTableView* grid = GGF_AddGameTableView(panel.renderer(), panel.bounds(), rows, columns, 1);
    // Whole division, so columns must not be 0: a panel 640 wide with 3 columns gives 213 each.
    const int width = static_cast<int>(panel.size().width) / columns;
    // With 3 columns, row 2 and column 1 ask for item 7.
    const auto buildCell = [build, columns](int row, int column, void*) { return build(row * columns + column); };
    for (int column = 0; column < columns; ++column) {
        grid->SetTableHeadData(column, GGF_GetTableHeadFromUserDefine("title", width, buildCell));
    }
    grid->setRowHeight(rowHeight);
    grid->CommitData();
    return grid;
}

void g_RefillListGrid(cGameTableView& grid, int rows) {
    grid.ResizeRowCount(rows);
    grid.table()->reloadData();
}
