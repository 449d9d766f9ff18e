#pragma once

#include "engine/control/ScrollView.h"

/// Lays its children out in a grid of equal cells, row by row from the top left.
class KxAutoAveLayoutLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    /// Null unless at least one cell fits the view.
    static KxAutoAveLayoutLayer* create(engine::Size viewSize, engine::Size unitSize) {
        return engine::create<KxAutoAveLayoutLayer>(viewSize, unitSize);
    }
    bool init(engine::Size viewSize, engine::Size unitSize);

    void SetSizeUnit(engine::Size size);
    /// Places all children anew. Those beyond the capacity stay where they are.
    bool DealAveLayout();
    /// Stands a node on the bottom centre of the cell (column, row), cutting its size down to the cell's if need be.
    void DealLayoutNode(engine::Node* node, engine::Point cell) const;
    bool HaveChild(const engine::Node* node) const { return node && node->parent() == this; }

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int capacity() const { return m_columns * m_rows; }
    /// The part in sight, known while this layer is the delegate of the view that scrolls it.
    const engine::Rect& visibleRect() const { return m_visibleRect; }

    using Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanUp = true) override;
    void setContentSize(const engine::Size& size) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void placeChild(engine::Node* child, int index) const;

    engine::Size m_unitSize;
    int m_columns = 0;
    int m_rows = 0;
    engine::Rect m_visibleRect;
};
