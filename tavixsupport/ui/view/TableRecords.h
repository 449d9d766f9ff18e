#pragma once

#include <cstdint>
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

    uint32_t color = 0;  ///< Of the texts, as 0xRRGGBB; 0 stands for the default, white.
    uint32_t style = 0;  ///< Of the texts: the font size in the low byte, the alignment in the bits above.

    TableCellBuilder builder;
    void* userData = nullptr;

    /// Hears of the check boxes in this column that report to `cGameTableView::CheckBoxSelectCallBack`.
    engine::ControlCallback checkHandler;

    engine::Color3 textColor() const {
        if (color == 0) return {255, 255, 255};
        return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color)};
    }
    int fontSize() const { return static_cast<int>(style & 0xFF); }
    engine::HorizontalAlign alignment() const { return static_cast<engine::HorizontalAlign>(style >> 8); }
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
