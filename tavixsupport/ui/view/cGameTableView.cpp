/*
 * Shows rows of data as a grid: a header that stays in place, and below it a KxTableViewEx that
 * asks this class for the cells in sight. The data lives in m_rows, while nodes are built when a
 * row comes into sight. Each built node carries its column as tag and its row as user data, which
 * leads from a node back to its element. Column heads, row height and header settings belong
 * before CommitData, which builds the header and the list once. Changing the number of rows
 * reloads the list, whereas SetTableData only stores and needs UpdateTableRow to show in a row
 * already in sight.
 */
#include "tavixsupport/ui/view/cGameTableView.h"

#include "engine/action/Actions.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/control/KxCheckBox.h"

using namespace engine;
using namespace nsGlobalGuiFunc;

namespace {

constexpr float kBorder = 2;
constexpr int kTableTag = 100;
// Lower than the highlight, so that the highlight covers the row's background yet stays behind
// content with a z order of 0 or more.
constexpr int kRowBackgroundZOrder = -2;
constexpr int kHighlightZOrder = -1;
constexpr Color3 kHeaderColor{205, 177, 96};
constexpr float kBlinkSeconds = 1;
constexpr float kEntranceDistance = 600;
constexpr float kEntranceSecondsPerRow = 0.1f;

// The row number itself is carried in the pointer, so nothing is allocated and the result must not
// be dereferenced. Row 0 normally comes out as null, so null does not mean that there is no row.
void* asData(int row) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(row));
}

/// Centres a node by its corner, which is how the owners of cells expect to find it anchored.
Node* addCentered(Node& cell, Node* node, const Rect& rect) {
    if (!node) return nullptr;
    // The node may still hang in another cell, whose reference could be the last one when it is
    // removed.
    const Ref<Node> keepAlive = node;
    node->removeFromParent();
    // A node of 60 by 20 in a rect of 100 by 40 that starts at x 200 gets its corner at (250 - 30,
    // 20 - 10), that is (220, 10).
    return placeIn(&cell, node, rect.center() - node->boundingBox().size.center());
}

}  // namespace

cGameTableView* cGameTableView::create(int rows, int columns, int visibleRows) {
    const auto grid = make<cGameTableView>(rows, columns, visibleRows);
    return grid->init() ? autorelease(grid) : nullptr;
}

cGameTableView* cGameTableView::CreateByUserDefine(Node* parent, const Rect& rect, int rowHeight, int rows, int columns,
                                                   TableCellBuilder builder, void* userData) {
    cGameTableView* grid = GGF_AddGameTableView(parent, rect, rows, columns, 1);
    if (!grid) return nullptr;
    const auto width = static_cast<int>(rect.size.width);
    // Head and row height come before CommitData, because that builds the first cells at once.
    grid->SetTableHeadData(0, GGF_GetTableHeadFromUserDefine("", width, std::move(builder), userData));
    grid->setRowHeight(rowHeight);
    grid->CommitData();
    return grid;
}

// Each row needs one cell per column, as elementAt checks a column against m_columns alone. A
// visibleRows of 0 stands for the starting number of rows.
cGameTableView::cGameTableView(int rows, int columns, int visibleRows)
    : m_columns(std::max(columns, 0)),
      m_rows(std::max(rows, 0), emptyRow()),
      m_visibleRowCount(visibleRows == 0 ? rows : visibleRows) {}

cGameTableView::~cGameTableView() {
    // A touch in progress can keep the list alive for longer than the grid.
    if (!m_table) return;
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
}

bool cGameTableView::init() {
    m_layerBackground = GGF_Add9Image(this, m_layerImage, {});
    m_layerBackground->setVisible(m_showsLayerBackground);
    return true;
}

// Set-up

bool cGameTableView::SetTableHeadData(int column, const stTabelHeadInfo& info) {
    if (column < 0 || column >= std::ssize(m_columns)) return false;
    m_columns[column] = info;
    return true;
}

void cGameTableView::SetTableRowBK(const std::string& headerCellImage, const std::string& evenRowImage,
                                   const std::string& oddRowImage) {
    m_headerCellImage = headerCellImage;
    m_rowImages = {evenRowImage, oddRowImage};
}

void cGameTableView::SetShowTableBk(bool show) {
    m_showsLayerBackground = show;
    if (m_layerBackground) m_layerBackground->setVisible(show);
}

void cGameTableView::SetSelectedBK(const std::string& image, bool blink) {
    m_highlightBlinks = blink;
    // A highlight made from the old image is dropped, and the next tap makes a new one. A change
    // of blinking alone also shows from the next tap on.
    if (std::exchange(m_highlightImage, image) != image && m_highlight) {
        std::exchange(m_highlight, nullptr)->removeFromParent();
    }
}

void cGameTableView::CommitData() {
    TableHeadInit();
    TableInit();
}

void cGameTableView::TableHeadInit() {
    // The height is tested first, so a commit without a header does not mark it as built, and a
    // later one can still add it.
    if (m_headerHeight == 0 || std::exchange(m_headerBuilt, true)) return;
    // y counts from the bottom: in a grid 300 high, a header of 30 starts at 270.
    Rect rect{kBorder, contentSize().height - static_cast<float>(m_headerHeight), 0, m_headerHeight};
    for (const stTabelHeadInfo& column : m_columns) {
        rect.size.width = static_cast<float>(column.width);
        GGF_Add9Image(this, m_headerCellImage, rect);
        GGF_AddLabel(this, column.title, static_cast<float>(m_headerFontSize), kHeaderColor, rect, kGameFont);
        rect.origin.x += rect.size.width;
    }
}

void cGameTableView::TableInit() {
    if (m_table) return;
    // A grid of 400 by 300 with a header of 30 leaves the list 396 by 266.
    const Size size{contentSize().width - 2 * kBorder,
                    contentSize().height - static_cast<float>(m_headerHeight) - 2 * kBorder};
    // The data source comes last, so that no row is built before the order is known.
    m_table = placeIn(this, KxTableViewEx::create(nullptr, size), {kBorder, kBorder});
    m_table->setTag(kTableTag);
    m_table->setVerticalFillOrder(KxTableViewEx::FillOrder::TopDown);
    m_table->setDelegate(this);
    m_table->setDataSource(this);
    m_table->reloadData();
}

void cGameTableView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    // The background is made with an empty rect, and gets its size here.
    if (m_layerBackground) m_layerBackground->setContentSize(size);
}

void cGameTableView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    GGF_SetTouchEnabled(m_table, enabled);
}

// Data

stTabelElement* cGameTableView::elementAt(int row, int column) {
    // The pointer goes into m_rows, so it is good only until rows are added, removed or resized.
    return hasRow(row) && column >= 0 && column < std::ssize(m_columns) ? &m_rows[row].cells[column] : nullptr;
}

bool cGameTableView::SetTableData(int row, int column, const stTabelElement& element) {
    stTabelElement* stored = elementAt(row, column);
    // User-defined cells are refused because their content comes from the column's builder. Of the
    // others, only a node cell holds a strong reference; a text or a picture can be made again
    // from its string.
    if (!stored || element.kind == eTableKind::UserDefined) return false;
    *stored = {element.kind, element.text, element.node,
               element.kind == eTableKind::Node ? element.node.get() : nullptr};
    return true;
}

Node* cGameTableView::GetTableDataNode(int row, int column) {
    const stTabelElement* element = elementAt(row, column);
    // For text, picture and user-defined cells the reference is weak and is cleared when their
    // cell is emptied, so expect null for a row out of sight.
    return element ? element->node.get() : nullptr;
}

bool cGameTableView::SetTableRowBindUserData(int row, void* data) {
    if (!hasRow(row)) return false;
    m_rows[row].userData = data;
    return true;
}

void cGameTableView::ResizeRowCount(int count) {
    if (count < 0 || count == GetRowCount()) return;
    // A different count discards the data of all rows, even when the grid grows; an equal count
    // has already returned and keeps it.
    m_rows.assign(count, emptyRow());
    reload();
}

void cGameTableView::InsertEmptyTableRow(int before) {
    // An index equal to the row count is allowed and appends the row.
    if (before < 0 || before > GetRowCount()) return;
    m_rows.insert(m_rows.begin() + before, emptyRow());
    reload();
}

void cGameTableView::RemoveTableRow(int first, int last) {
    // The end is exclusive, and 0 stands for a single row: (3, 0) removes row 3, while (3, 5)
    // removes rows 3 and 4. An end past the last row is cut back.
    last = std::min(last == 0 ? first + 1 : last, GetRowCount());
    if (first < 0 || first >= last) return;
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last);
    reload();
}

void cGameTableView::UpdateTableRow(int first, int last) {
    last = std::min(last == 0 ? first + 1 : last, GetRowCount());
    if (first < 0 || first > last || !m_table) return;
    // One row is rebuilt where it stands. Any other range, an empty one included, reloads the
    // list, which goes back to its start.
    if (last - first == 1) {
        m_table->updateCellAtIndex(first);
    } else {
        reload();
    }
}

void cGameTableView::reload() {
    if (m_table) m_table->reloadData();
}

void cGameTableView::CheckBoxSelectCallBack(Node* sender, ControlEvent event) {
    const auto* box = dynamic_cast<KxCheckBox*>(sender);
    if (!box || event != ControlEvent::ValueChanged) return;
    // The box must carry the tag and user data that AddRowControl gives to a cell's node.
    // elementAt checks both, which makes the column lookup below valid.
    stTabelElement* element = elementAt(rowOf(box->userData()), box->tag());
    if (!element) return;
    element->text = box->getChecked() ? "1" : "0";
    m_columns[box->tag()].checkHandler(sender, event);
}

// The list

void cGameTableView::ScrollToRow(int row) {
    if (!m_table || !hasRow(row)) return;
    // The filler rows are counted, as they lengthen the list: without them the row would stop short of the top.
    const int rowsBelow = static_cast<int>(numberOfCellsInTableView(m_table)) - row;
    // With a view 266 high, rows of 40 and 20 cells, row 5 has 15 cells from itself to the end:
    // 266 - 600 = -334 puts it at the top. Row 15 would give 66, pulling the list past its end, so
    // the list stays where it is.
    const float y = std::trunc(m_table->viewSize().height - static_cast<float>(rowsBelow * m_rowHeight));
    if (y <= 0) m_table->setContentOffset({0, y});
}

void cGameTableView::RunCellAction() {
    for (int row = 0; m_table && row < GetRowCount(); ++row) {
        TableCell* cell = m_table->cellAtIndex(row);
        if (!cell) continue;
        // Cells start 600 to the right and slide back, each taking longer than the one above: row
        // 5 needs half a second. The time follows the row number in the whole list, not the place
        // in the view.
        cell->setPositionX(cell->position().x + kEntranceDistance);
        cell->runAction(actions::moveBy(static_cast<float>(row) * kEntranceSecondsPerRow, {-kEntranceDistance, 0}));
    }
}

Size cGameTableView::cellSizeForTable(KxTableViewEx*) {
    int width = 0;
    for (const stTabelHeadInfo& column : m_columns) width += column.width;
    return {width, m_rowHeight};
}

unsigned cGameTableView::numberOfCellsInTableView(KxTableViewEx*) {
    // When there are fewer rows than m_visibleRowCount, empty filler rows make up the difference.
    return std::max(GetRowCount(), m_visibleRowCount);
}

TableCell* cGameTableView::tableCellAtIndex(KxTableViewEx* table, unsigned index) {
    TableCell* cell = table->dequeueCell();
    if (!cell) cell = TableCell::create();
    // Emptied also for a row still to be loaded, or a reused cell would show another row until the data comes.
    emptyCell(*cell);

    auto row = static_cast<int>(index);
    // From m_requestDataRow on, cells stay empty and the listener is told instead. A value that is
    // no existing row turns this off.
    if (hasRow(m_requestDataRow) && row >= m_requestDataRow) {
        // The listener gets the address of a local number, good only during the call, unlike the
        // click listener, which gets the number in the pointer itself.
        m_requestDataListener(this, &row);
        return cell;
    }
    if (m_showsRowBackgrounds) {
        const Rect rect{0, 0, contentSize().width - 2 * kBorder, m_rowHeight};
        // Filler rows get a background too, so the alternating pattern goes on below the data.
        GGF_Add9Image(cell, m_rowImages[index % 2], rect)->setZOrder(kRowBackgroundZOrder);
    }
    if (hasRow(row)) AddRowControl(*cell, row);
    return cell;
}

void cGameTableView::emptyCell(TableCell& cell) {
    for (const Ref<Node>& child : cell.children()) {
        stTabelElement* element = elementAt(rowOf(child->userData()), child->tag());
        // Comparing the node itself matters: the element may have been rebuilt in another cell
        // since, and the tags of backgrounds and highlight say nothing about columns. Held nodes
        // stay linked, as they outlive the cell.
        if (element && !element->heldNode && element->node.get() == child.get()) element->node.reset();
    }
    cell.removeAllChildren();
}

void cGameTableView::AddRowControl(TableCell& cell, int row) {
    Rect rect{0, 0, 0, m_rowHeight};
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        // The old width moves the rect on before the new one replaces it: widths of 100, 50 and 80
        // give x positions 0, 100 and 150.
        rect.origin.x += std::exchange(rect.size.width, static_cast<float>(m_columns[column].width));
        Node* node = buildNode(cell, row, column, rect);
        if (!node) continue;
        node->setTag(column);
        node->setUserData(asData(row));
        // Looked up only now, since a builder may have changed the rows.
        if (stTabelElement* element = elementAt(row, column)) element->node = node;
    }
}

Node* cGameTableView::buildNode(TableCell& cell, int row, int column, const Rect& rect) {
    const stTabelHeadInfo& head = m_columns[column];
    stTabelElement* element = elementAt(row, column);
    if (!element) return nullptr;
    if (head.kind == eTableKind::UserDefined) {
        // Written before the builder runs, because the builder may change the rows and leave this
        // pointer invalid.
        element->kind = head.kind;
        element->heldNode.reset();
        return head.builder ? addCentered(cell, head.builder(row, column, head.userData), rect) : nullptr;
    }
    // An element starts as text, so an unset cell in a picture or node column stays empty.
    if (element->kind != head.kind) return nullptr;
    if (head.kind == eTableKind::Node) return addCentered(cell, element->heldNode, rect);
    if (element->text.empty()) return nullptr;
    if (head.kind == eTableKind::Sprite) return addCentered(cell, GGF_AddImage(nullptr, element->text, Point{}), rect);

    Label* label =
        GGF_AddLabel(&cell, element->text, static_cast<float>(head.fontSize()), head.textColor(), rect, kGameFont);
    label->setHorizontalAlign(head.alignment());
    return label;
}

void cGameTableView::tableCellTouched(KxTableViewEx*, TableCell* cell) {
    const int row = cell ? static_cast<int>(cell->index()) : -1;
    // A tap on a filler row changes nothing. A null cell passes as -1: it takes the highlight away
    // and is not reported as a click.
    if (row >= GetRowCount()) return;
    moveHighlightTo(cell);
    if (cell) m_rowClickListener(this, asData(row));
}

void cGameTableView::moveHighlightTo(TableCell* cell) {
    if (m_highlightImage.empty()) return;
    // One highlight serves the whole grid and moves from cell to cell; it is made at the first tap
    // that needs it, in the cell size of that moment.
    if (!m_highlight) m_highlight = GGF_Add9Image(nullptr, m_highlightImage, {{}, cellSizeForTable(m_table)});
    m_highlight->removeFromParent();
    if (!cell) return;

    // The last blink may have stopped half faded, and would otherwise run on beside the new one.
    m_highlight->stopAllActions();
    m_highlight->setOpacity(255);
    cell->addChild(m_highlight, kHighlightZOrder);
    if (m_highlightBlinks) {
        using namespace actions;
        m_highlight->runAction(repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)})));
    }
}
