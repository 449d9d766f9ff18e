#pragma once

#include <optional>

#include "tavixsupport/ui/control/KxAutoAveLayoutLayer.h"
#include "tavixsupport/ui/view/cGameTableView.h"

/// Builders of scroll views and grids, and what goes with them.
namespace nsGlobalGuiFunc {

/// Puts a scroll view where the layer was, and the layer into it.
KxScrollViewEx* GGF_AddScrollView(engine::Node* parent, engine::Node* layer, engine::Size viewSize,
                                  engine::ScrollDirection direction, bool showBars);
/// A scroll view at (0, 0), whose content starts as large as the view.
KxScrollViewEx* GGF_AddScrollViewEx(engine::Node* parent, engine::Size viewSize, engine::ScrollDirection direction,
                                    engine::Node* container = nullptr);
/// A grid without a header, still to be defined and committed.
cGameTableView* GGF_AddGameTableView(engine::Node* parent, const engine::Rect& rect, int rows, int columns,
                                     int visibleRows);
KxAutoAveLayoutLayer* GGF_AddAutoAveLayoutLayer(engine::Node* parent, engine::Point point, engine::Size viewSize,
                                                engine::Size unitSize);

// One column record and one cell record serve every call: each call overwrites what it sets and returns the record,
// which the caller hands to the grid before the next call. The node form of each leaves the rest as it was.

/// The font size is kept in a byte.
const stTabelHeadInfo& GGF_GetTableHeadFromLabel(const std::string& title, int width, engine::Color3 color,
                                                 int fontSize, engine::HorizontalAlign alignment);
const stTabelHeadInfo& GGF_GetTableHeadFromSprite(const std::string& title, int width);
const stTabelHeadInfo& GGF_GetTableHeadFromNode(const std::string& title, int width);
const stTabelHeadInfo& GGF_GetTableHeadFromUserDefine(const std::string& title, int width, TableCellBuilder builder,
                                                      void* userData = nullptr);
const stTabelElement& GGF_GetTableElementFromLabel(const std::string& text);
const stTabelElement& GGF_GetTableElementFromSprite(const std::string& file);
const stTabelElement& GGF_GetTableElementFromNode(engine::Node* node);

/// Lengthens a `KxAutoAveLayoutLayer`, and the content of the `KxScrollViewEx` around it, to hold `count` items.
/// With `setViewSize` the view follows, up to `maxViewSize`. False when either node is of another kind.
bool GGF_AutoChangeSize(int count, engine::Node* layout, engine::Node* scrollView, engine::Size unitSize,
                        bool allowShrink, bool setViewSize = false, std::optional<engine::Size> maxViewSize = {});

/// These glide to the previous or the next multiple of the page's width. False at the end of the content.
bool GGF_OnScrollLeftPage(engine::ScrollView* view, engine::Size pageSize);
bool GGF_OnScrollRightPage(engine::ScrollView* view, engine::Size pageSize);

}  // namespace nsGlobalGuiFunc
