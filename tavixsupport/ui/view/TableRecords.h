#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/control/Control.h"
#include "engine/text/TextHolder.h"

/// What a column of a `cGameTableView` shows. A cell is shown only when it is of its column's kind.
enum class eTableKind { Text = 0, Sprite = 1, Node = 2, UserDefined = 3 };

/// Makes the node of a cell in a user-defined column, each time its row comes into sight. May give null.
using TableCellBuilder = std::function<engine::Node*(int row, int column, void* userData)>;

/// Defines one column of a `cGameTableView`.
struct stTabelHeadInfo {
    eTableKind kind = eTableKind::Text;
    int width = 0;
    std::string title;

    engine::Color3 color;  ///< Of the texts. Black stands for the default, white.
    int fontSize = 0;
    engine::HorizontalAlign alignment = engine::HorizontalAlign::Left;

    TableCellBuilder builder;
    void* userData = nullptr;

    /// Hears of the check boxes in this column that report to `cGameTableView::CheckBoxSelectCallBack`.
    engine::ControlCallback checkHandler;
};

/// The content of one cell of a `cGameTableView`.
struct stTabelElement {
    eTableKind kind = eTableKind::Text;
    std::string text;                    ///< The text, or the picture's file.
    engine::Weak<engine::Node> node;     ///< The node to show; for the other kinds, the one built for the cell.
    engine::Ref<engine::Node> heldNode;  ///< Keeps the node of a node cell while its row is out of sight.
};

/// One row of a `cGameTableView`.
struct stTableRowData {
    std::vector<stTabelElement> cells;
    void* userData = nullptr;
};
