#pragma once

#include <functional>

#include "tavixsupport/ui/view/cGameTableView.h"

namespace engine {
class Widget;
}

/// Makes the cell of an item, counted row by row, each time it comes into sight. Null leaves the place empty.
using ItemCellBuilder = std::function<engine::Node*(int index)>;

/// Fills a layout's panel with a scrolling grid of equally wide columns.
cGameTableView* g_AddListGrid(engine::Widget& panel, int rows, int columns, int rowHeight,
                              const ItemCellBuilder& build);
/// Gives a grid this many rows and builds them all anew.
void g_RefillListGrid(cGameTableView& grid, int rows);
