/*
 * Shows a long list through a few cells that are built as they come into view. Each scroll reaches
 * showCellsInSight, which finds the first and last index in view, moves cells beyond them to
 * m_freeCells and asks the data source for the missing ones; the source can reuse a freed cell
 * through dequeueCell. m_cellsInUse is sorted by index, so cells are trimmed from its two ends.
 */
#include "tavixsupport/ui/view/KxTableViewEx.h"

#include "engine/input/TouchDispatcher.h"
#include "tavixsupport/ui/TouchRules.h"
#include "tavixsupport/ui/builder/Placement.h"

using engine::Point;
using engine::Ref;
using engine::Size;
using engine::TableCell;

KxTableViewEx* KxTableViewEx::create(KxTableViewDataSourceEx* dataSource, Size viewSize, engine::Node* container) {
    auto* table = engine::create<KxTableViewEx, &KxTableViewEx::initWithViewSize>(viewSize, container);
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    // The content size is asked of the data source, so this has to follow setDataSource.
    table->_updateContentSize();
    return table;
}

bool KxTableViewEx::initWithViewSize(Size viewSize, engine::Node* container) {
    if (!KxScrollViewEx::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::Vertical);
    ScrollView::setDelegate(this);
    return true;
}

void KxTableViewEx::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(m_fillOrder, order) != order && !m_cellsInUse.empty()) reloadData();
}

// Geometry

unsigned KxTableViewEx::cellCount() {
    return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
}

Size KxTableViewEx::cellSize() {
    return m_dataSource ? m_dataSource->cellSizeForTable(this) : Size{};
}

void KxTableViewEx::_updateContentSize() {
    Size size = cellSize();
    (isHorizontal() ? size.width : size.height) *= static_cast<float>(cellCount());
    setContentSize(size);
    if (std::exchange(m_previousDirection, direction()) != direction()) {
        setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
    }
}

Point KxTableViewEx::mirrored(Point point) {
    // Ten cells of 40 make the content 400 high, so index 0 moves from y = 0 to 360 and index 9
    // from 360 to 0. Doing it twice gives the point back, so it serves both placing and looking
    // up.
    if (isTopDown()) point.y = contentSize().height - point.y - cellSize().height;
    return point;
}

unsigned KxTableViewEx::indexAt(Point point) {
    const unsigned count = cellCount();
    if (count == 0) return TableCell::kNoIndex;
    const float length = isHorizontal() ? cellSize().width : cellSize().height;
    const double cells = (isHorizontal() ? point.x : mirrored(point).y) / length;
    // With cells 40 long, 95 gives index 2. A point before the list gives 0 and one past it the
    // last index; the limits apply before the cast, since a negative or huge value does not fit an
    // unsigned.
    return length > 0 && cells >= 1 ? static_cast<unsigned>(std::min<double>(cells, count - 1)) : 0;
}

void KxTableViewEx::place(TableCell& cell, unsigned index) {
    const auto steps = static_cast<float>(index);
    cell.setAnchor(kBottomLeft);
    cell.setPosition(
        mirrored(isHorizontal() ? Point{steps * cellSize().width, 0} : Point{0, steps * cellSize().height}));
    cell.setIndex(index);
}

// Cells

TableCell* KxTableViewEx::cellAtIndex(unsigned index) const {
    const auto found = m_cellsInUse.find(index);
    return found == m_cellsInUse.end() ? nullptr : found->second.get();
}

TableCell* KxTableViewEx::dequeueCell() {
    if (m_freeCells.empty()) return nullptr;
    // The autorelease keeps the cell alive after pop_front drops the list's reference, until the
    // caller takes its own.
    TableCell* cell = engine::autorelease(m_freeCells.front());
    m_freeCells.pop_front();
    return cell;
}

void KxTableViewEx::moveOutOfSight(unsigned index) {
    const Ref<TableCell> cell = cellAtIndex(index);
    if (!cell) return;
    m_cellsInUse.erase(index);
    m_freeCells.push_back(cell);
    cell->reset();
    if (cell->parent() == container()) container()->removeChild(cell);
}

void KxTableViewEx::moveAllOutOfSight() {
    while (!m_cellsInUse.empty()) moveOutOfSight(m_cellsInUse.begin()->first);
}

void KxTableViewEx::buildCell(unsigned index) {
    const Ref<TableCell> cell = m_dataSource->tableCellAtIndex(this, index);
    // Without a cell the index stays empty, and the next scroll asks for it again.
    if (!cell) return;
    moveOutOfSight(index);  // The data source may have reloaded the list while it built the cell.
    place(*cell, index);
    m_cellsInUse[index] = cell;
    if (cell->parent() == container()) return;
    cell->removeFromParent(false);
    // A row may be rebuilt while a popup lies over the list, and its buttons must not take touches through that.
    engine::TouchDispatcher::instance().registerWithin(this, [&] { container()->addChild(cell); });
}

void KxTableViewEx::updateCellAtIndex(unsigned index) {
    if (index >= cellCount()) return;
    moveOutOfSight(index);
    buildCell(index);
}

void KxTableViewEx::renumberFrom(unsigned first, int change) {
    // The map is emptied and refilled, since moving keys in place could overwrite a neighbour that
    // has not moved yet. An insertion at 3 turns 3 and 4 into 4 and 5.
    for (const auto& [index, cell] : std::exchange(m_cellsInUse, {})) {
        const unsigned newIndex = index >= first ? index + change : index;
        place(*cell, newIndex);
        m_cellsInUse[newIndex] = cell;
    }
}

void KxTableViewEx::insertCellAtIndex(unsigned index) {
    // The data source must already count the new row, or an insertion at the end stops here.
    if (index >= cellCount()) return;
    renumberFrom(index, +1);
    buildCell(index);
    _updateContentSize();
    // Top-down places are measured from the container's top, which has just moved.
    for (const auto& [shownIndex, cell] : m_cellsInUse) place(*cell, shownIndex);
}

void KxTableViewEx::removeCellAtIndex(unsigned index) {
    if (index >= cellCount() || !cellAtIndex(index)) return;
    moveOutOfSight(index);
    renumberFrom(index, -1);
}

void KxTableViewEx::reloadData() {
    moveAllOutOfSight();
    _updateContentSize();
    // The handler is called directly to fill the emptied view, without waiting for a scroll.
    if (cellCount() > 0) scrollViewDidScroll(this);
}

void KxTableViewEx::showCellsInSight() {
    const unsigned count = cellCount();
    if (count == 0) return moveAllOutOfSight();  // every index is out of range, so no cell stays in sight

    // The span is in the container's units: a view of 400 at scale 0.5 covers 800.
    const Point span{viewSize().width / container()->scaleX(), viewSize().height / container()->scaleY()};
    Point start = -contentOffset();
    // A top-down search starts at the view's top edge, less one cell because mirrored expects a
    // cell's bottom. With content 400, view 100, cells of 40 and offset -300, start.y is 360,
    // which is index 0, and 100 lower is index 2.
    if (isTopDown()) start.y += span.y - cellSize().height;
    const unsigned first = indexAt(start);
    const unsigned last = indexAt(start + Point{span.x, isTopDown() ? -span.y : span.y});

    while (!m_cellsInUse.empty() && m_cellsInUse.begin()->first < first) moveOutOfSight(m_cellsInUse.begin()->first);
    while (!m_cellsInUse.empty()) {
        const unsigned highest = m_cellsInUse.rbegin()->first;
        if (highest <= last || highest >= count) break;
        moveOutOfSight(highest);
    }
    for (unsigned index = first; index <= last; ++index) {
        if (!cellAtIndex(index)) updateCellAtIndex(index);
    }
}

void KxTableViewEx::scrollViewDidScroll(engine::ScrollView* view) {
    showCellsInSight();
    if (m_tableDelegate) m_tableDelegate->scrollViewDidScroll(view);
}

// Taps

void KxTableViewEx::registerForTouches() {
    engine::TouchDispatcher::instance().addHandler(this, touchPriority(), true);
}

bool KxTableViewEx::onTouchBegan(engine::Touch* touch) {
    if (!KxScrollViewEx::onTouchBegan(touch)) return false;
    m_tapMoved = false;
    // After a second finger joins, no lift counts as a tap until a new touch begins alone.
    m_severalFingers = m_touches.size() > 1;
    return true;
}

void KxTableViewEx::onTouchMoved(engine::Touch* touch) {
    KxScrollViewEx::onTouchMoved(touch);
    m_tapMoved = m_tapMoved || leavesTapSquare(touch->location() - touch->startLocation());
}

void KxTableViewEx::onTouchEnded(engine::Touch* touch) {
    if (isVisible() && holds(touch) && !m_severalFingers && !(m_touchMoved && m_tapMoved)) reportTap(*touch);
    // The tap is judged before this call, which drops the touch and would make holds false.
    KxScrollViewEx::onTouchEnded(touch);
}

void KxTableViewEx::reportTap(const engine::Touch& touch) {
    Point point = container()->toNodeSpace(touch.location());
    // The finger may be anywhere in the cell. With content 400 and cells of 40, y = 390 becomes
    // 350, which mirrors to 10 and gives index 0.
    if (isTopDown()) point.y -= cellSize().height;
    // The strong reference keeps the cell alive if the delegate reloads the list during the call.
    const Ref<TableCell> cell = cellAtIndex(indexAt(point));
    if (cell && m_tableDelegate) m_tableDelegate->tableCellTouched(this, cell);
}
