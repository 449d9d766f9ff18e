#pragma once

#include "tavixsupport/ui/view/KxTableViewEx.h"
#include "tavixsupport/ui/view/TableRecords.h"

/// A grid: an optional header over a scrolling list of rows, whose cells are texts, pictures or nodes.
///
/// Define the columns and the options, call `CommitData` once, and from then on change rows and update them.
class cGameTableView : public engine::Layer, public KxTableViewDataSourceEx, public KxTableViewDelegateEx {
public:
    /// Is given the grid, and data that names a row.
    using RowCallback = engine::Callback<engine::Node*, void*>;

    /// Empty rows fill the list up to `visibleRows`, of which 0 means `rows`.
    static cGameTableView* create(int rows, int columns, int visibleRows);
    /// A committed grid without a header, whose first column is as wide as the grid and made by `builder`.
    static cGameTableView* CreateByUserDefine(engine::Node* parent, const engine::Rect& rect, int rowHeight, int rows,
                                              int columns, TableCellBuilder builder, void* userData = nullptr);
    cGameTableView(int rows, int columns, int visibleRows);
    ~cGameTableView() override;
    bool init();

    // Set-up

    bool SetTableHeadData(int column, const stTabelHeadInfo& info);
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }
    /// 0 leaves the header out.
    void setHeaderHeight(int height) { m_headerHeight = height; }
    void setHeaderFontSize(int size) { m_headerFontSize = size; }
    void setShowsRowBackgrounds(bool show) { m_showsRowBackgrounds = show; }
    void SetTableRowBK(const std::string& headerCellImage, const std::string& evenRowImage,
                       const std::string& oddRowImage);
    /// Read by `init`, so it has no effect on a grid from `create`.
    void SetLayerBK(const std::string& image) { m_layerImage = image; }
    void SetShowTableBk(bool show);
    /// The highlight behind the row tapped last.
    void SetSelectedBK(const std::string& image, bool blink);
    /// The data of the call is the row itself: read it with `rowOf`.
    void SetRowClickCallBack(const RowCallback& callback) { m_rowClickListener = callback; }
    static int rowOf(const void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
    /// Rows from `index` on are not built; the listener is told of each that comes into sight, by a pointer to an int.
    void SetRequestDataRowIndex(int index) { m_requestDataRow = index; }
    void SetRequsetDataCallBack(const RowCallback& callback) { m_requestDataListener = callback; }
    /// Builds the header and the list, once.
    void CommitData();

    // Data

    /// Shows once the row is updated.
    bool SetTableData(int row, int column, const stTabelElement& element);
    /// The node of a cell. One that the grid built exists only while its row does; it is tagged with its column and has
    /// its row as user data.
    engine::Node* GetTableDataNode(int row, int column);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    void* GetTableRowBindUserData(int row) const { return hasRow(row) ? m_rows[row].userData : nullptr; }
    bool SetTableRowBindUserData(int row, void* data);
    /// Any change of the count empties every row.
    void ResizeRowCount(int count);
    void InsertEmptyTableRow(int before);
    /// In these two, `last` is one past the end, and 0 means the one row `first`.
    void RemoveTableRow(int first, int last = 0);
    /// One row is rebuilt in place; any other range reloads the list, which goes back to its top.
    void UpdateTableRow(int first, int last = 0);

    // The list

    /// Null before `CommitData`.
    KxTableViewEx* table() const { return m_table; }
    /// Brings a row to the top, unless it is too near the end to get there.
    void ScrollToRow(int row);
    /// Slides the rows in sight in from the right.
    void RunCellAction();
    /// A listener for the `KxCheckBox` of a cell: stores its state as the cell's text, and tells the column's handler.
    void CheckBoxSelectCallBack(engine::Node* sender, engine::ControlEvent event);

    void setContentSize(const engine::Size& size) override;
    void setTouchEnabled(bool enabled) override;

    engine::Size cellSizeForTable(KxTableViewEx* table) override;
    unsigned numberOfCellsInTableView(KxTableViewEx* table) override;
    engine::TableCell* tableCellAtIndex(KxTableViewEx* table, unsigned index) override;
    void tableCellTouched(KxTableViewEx* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

private:
    bool hasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    stTabelElement* elementAt(int row, int column);
    stTableRowData emptyRow() const { return {std::vector<stTabelElement>(m_columns.size())}; }
    void reload();

    void TableHeadInit();
    void TableInit();
    void emptyCell(engine::TableCell& cell);
    void AddRowControl(engine::TableCell& cell, int row);
    engine::Node* buildNode(engine::TableCell& cell, int row, int column, const engine::Rect& rect);
    void moveHighlightTo(engine::TableCell* cell);

    std::vector<stTabelHeadInfo> m_columns;
    std::vector<stTableRowData> m_rows;
    int m_visibleRowCount = 0;
    int m_rowHeight = 52;
    int m_headerHeight = 52;
    int m_headerFontSize = 26;
    int m_requestDataRow = -1;
    bool m_headerBuilt = false;
    bool m_showsRowBackgrounds = true;
    bool m_showsLayerBackground = true;
    bool m_highlightBlinks = false;

    std::array<std::string, 2> m_rowImages;
    std::string m_headerCellImage;
    std::string m_layerImage;
    std::string m_highlightImage;

    engine::Ref<engine::NineSlice> m_layerBackground;
    engine::Ref<engine::NineSlice> m_highlight;
    engine::Ref<KxTableViewEx> m_table;
    RowCallback m_rowClickListener;
    RowCallback m_requestDataListener;
};
