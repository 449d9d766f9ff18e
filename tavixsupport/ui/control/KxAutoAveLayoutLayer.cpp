/*
 * Turns the order of a layer's children into grid positions. A real change of cell size or layer
 * size, or a removal, leads to a new layout of all children, while an added child is placed alone.
 * The column and row counts come from both sizes and hold until the next layout.
 */
#include "tavixsupport/ui/control/KxAutoAveLayoutLayer.h"

#include "tavixsupport/ui/builder/Placement.h"

using engine::Size;

bool KxAutoAveLayoutLayer::init(Size viewSize, Size unitSize) {
    if (unitSize.isEmpty() || unitSize.width > viewSize.width || unitSize.height > viewSize.height) return false;
    anchorAt(*this, kBottomLeft);
    // No cell size is set yet, so the layout this sets off stops at once, and `SetSizeUnit` brings
    // about the first real one.
    setContentSize(viewSize);
    SetSizeUnit(unitSize);
    return true;
}

void KxAutoAveLayoutLayer::SetSizeUnit(Size size) {
    if (std::exchange(m_unitSize, size) != size) DealAveLayout();
}

bool KxAutoAveLayoutLayer::DealAveLayout() {
    if (m_unitSize.isEmpty()) return false;
    // A size that is a whole number of cells must not lose its last one to rounding.
    const auto cellsIn = [](float length, float cell) { return static_cast<int>(length / cell + 1e-4f); };
    m_columns = cellsIn(contentSize().width, m_unitSize.width);
    m_rows = cellsIn(contentSize().height, m_unitSize.height);
    for (int i = 0; i < childCount(); ++i) placeChild(children()[i], i);
    return true;
}

void KxAutoAveLayoutLayer::DealLayoutNode(Node* node, engine::Point cell) const {
    if (!node) return;
    anchorAt(*node, {0.5f, 0});
    // Rows count downwards while y grows upwards: with cells of 100 by 80 in a layer 240 high,
    // cell (1, 0) puts the node at (150, 160).
    node->setPosition((cell.x + 0.5f) * m_unitSize.width, contentSize().height - (cell.y + 1) * m_unitSize.height);
    const Size size = node->contentSize();
    if (size.width > m_unitSize.width || size.height > m_unitSize.height) node->setContentSize(m_unitSize);
}

void KxAutoAveLayoutLayer::placeChild(Node* child, int index) const {
    // A capacity of zero fails this test, which also keeps a zero `m_columns` out of the division.
    // With 3 columns, index 4 goes to column 1 of row 1.
    if (index < capacity()) DealLayoutNode(child, {index % m_columns, index / m_columns});
}

void KxAutoAveLayoutLayer::addChild(Node* child, int zOrder, int tag) {
    if (HaveChild(child)) return child->setTag(tag);
    Layer::addChild(child, zOrder, tag);
    if (HaveChild(child)) placeChild(child, childCount() - 1);
}

void KxAutoAveLayoutLayer::removeChild(Node* child, bool cleanUp) {
    Layer::removeChild(child, cleanUp);
    // The children behind the removed one have each moved up an index, so their cells change too.
    DealAveLayout();
}

void KxAutoAveLayoutLayer::setContentSize(const Size& size) {
    if (nearlyEqual(size.width, contentSize().width) && nearlyEqual(size.height, contentSize().height)) return;
    Layer::setContentSize(size);
    DealAveLayout();
}

void KxAutoAveLayoutLayer::scrollViewDidScroll(engine::ScrollView* view) {
    m_visibleRect = {-view->contentOffset(), view->viewSize()};
}
