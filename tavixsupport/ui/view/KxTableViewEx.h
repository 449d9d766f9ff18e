#pragma once

#include <deque>
#include <map>

#include "engine/control/TableCell.h"
#include "tavixsupport/ui/view/KxScrollViewEx.h"

class KxTableViewEx;

/// Supplies the cells of a `KxTableViewEx`.
class KxTableViewDataSourceEx {
public:
    /// The one size that every cell has.
    virtual engine::Size cellSizeForTable(KxTableViewEx* table) = 0;
    /// Takes a cell from `table->dequeueCell()`, or makes one, and fills it.
    virtual engine::TableCell* tableCellAtIndex(KxTableViewEx* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(KxTableViewEx* table) = 0;

protected:
    ~KxTableViewDataSourceEx() = default;
};

/// Hears of the scrolling of a `KxTableViewEx`, and of taps on its cells.
class KxTableViewDelegateEx : public engine::ScrollViewDelegate {
public:
    virtual void tableCellTouched(KxTableViewEx* table, engine::TableCell* cell) = 0;
};

/// A scrolling list of equal cells. Only those in sight exist; the ones that leave it are offered for reuse.
class KxTableViewEx : public KxScrollViewEx, public engine::ScrollViewDelegate {
public:
    enum class FillOrder { TopDown = 0, BottomUp = 1 };

    /// The data source is not owned and must outlive the table. The list starts vertical and bottom-up.
    static KxTableViewEx* create(KxTableViewDataSourceEx* dataSource, engine::Size viewSize,
                                 engine::Node* container = nullptr);
    bool initWithViewSize(engine::Size viewSize, engine::Node* container) override;

    void setDataSource(KxTableViewDataSourceEx* dataSource) { m_dataSource = dataSource; }
    /// Not owned. It hides the scroll view's setter, since that delegate is the table itself.
    void setDelegate(KxTableViewDelegateEx* delegate) { m_tableDelegate = delegate; }
    FillOrder getVerticalFillOrder() const { return m_fillOrder; }
    void setVerticalFillOrder(FillOrder order);

    /// Builds every cell in sight anew, and goes back to the start of the list.
    void reloadData();
    /// A cell that has left the view, with its children still in it; null when there is none.
    engine::TableCell* dequeueCell();
    /// Null unless that cell is in sight.
    engine::TableCell* cellAtIndex(unsigned index) const;
    void updateCellAtIndex(unsigned index);
    /// Call it once the data has grown.
    void insertCellAtIndex(unsigned index);
    void removeCellAtIndex(unsigned index);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void registerForTouches() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    unsigned cellCount();
    engine::Size cellSize();
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    bool isTopDown() const { return m_fillOrder == FillOrder::TopDown; }

    void _updateContentSize();
    /// Turns a cell's y counted from the start of the list into one in the container, and back.
    engine::Point mirrored(engine::Point point);
    /// The nearest cell to a point of the container; no index when the list is empty.
    unsigned indexAt(engine::Point point);
    void place(engine::TableCell& cell, unsigned index);
    void buildCell(unsigned index);
    void moveOutOfSight(unsigned index);
    void moveAllOutOfSight();
    void renumberFrom(unsigned first, int change);
    void showCellsInSight();
    void reportTap(const engine::Touch& touch);

    FillOrder m_fillOrder = FillOrder::BottomUp;
    std::map<unsigned, engine::Ref<engine::TableCell>> m_cellsInUse;
    std::deque<engine::Ref<engine::TableCell>> m_freeCells;
    KxTableViewDataSourceEx* m_dataSource = nullptr;
    KxTableViewDelegateEx* m_tableDelegate = nullptr;
    Direction m_previousDirection = Direction::None;
    bool m_tapMoved = false;
    bool m_severalFingers = false;
};
