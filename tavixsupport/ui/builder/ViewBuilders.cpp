#include "tavixsupport/ui/builder/ViewBuilders.h"

#include "tavixsupport/ui/builder/Placement.h"

using namespace engine;

namespace nsGlobalGuiFunc {

KxScrollViewEx* GGF_AddScrollView(Node* parent, Node* layer, Size viewSize, ScrollDirection direction, bool showBars) {
    if (!layer) return nullptr;
    const Ref<Node> keepAlive = layer;
    const Point place = layer->position();
    layer->removeFromParent(false);

    KxScrollViewEx* view = KxScrollViewEx::create(viewSize);
    view->setContentSize(layer->contentSize());
    if (direction == ScrollDirection::Horizontal || direction == ScrollDirection::Vertical) {
        view->setDirection(direction);
        layer->setPosition({});
    }
    view->SetRollVisible(showBars);
    view->addChild(layer);
    return placeIn(parent, view, place);
}

KxScrollViewEx* GGF_AddScrollViewEx(Node* parent, Size viewSize, ScrollDirection direction, Node* container) {
    KxScrollViewEx* view = KxScrollViewEx::create(viewSize, container);
    if (!view) return nullptr;
    view->setContentSize(viewSize);
    view->setDirection(direction);
    return placeIn(parent, view, {});
}

cGameTableView* GGF_AddGameTableView(Node* parent, const Rect& rect, int rows, int columns, int visibleRows) {
    cGameTableView* grid = cGameTableView::create(rows, columns, visibleRows);
    if (grid) grid->setHeaderHeight(0);
    return fitIn(parent, grid, rect);
}

KxAutoAveLayoutLayer* GGF_AddAutoAveLayoutLayer(Node* parent, Point point, Size viewSize, Size unitSize) {
    return placeIn(parent, KxAutoAveLayoutLayer::create(viewSize, unitSize), point);
}

// Records of a grid

stTabelHeadInfo GGF_GetTableHeadFromLabel(const std::string& title, int width, Color3 color, int fontSize,
                                          HorizontalAlign alignment) {
    return {eTableKind::Text, width, title, color, fontSize, alignment};
}

stTabelHeadInfo GGF_GetTableHeadFromSprite(const std::string& title, int width) {
    return {eTableKind::Sprite, width, title};
}

stTabelHeadInfo GGF_GetTableHeadFromNode(const std::string& title, int width) {
    return {eTableKind::Node, width, title};
}

stTabelHeadInfo GGF_GetTableHeadFromUserDefine(const std::string& title, int width, TableCellBuilder builder,
                                               void* userData) {
    return {.kind = eTableKind::UserDefined,
            .width = width,
            .title = title,
            .builder = std::move(builder),
            .userData = userData};
}

stTabelElement GGF_GetTableElementFromLabel(const std::string& text) {
    return {eTableKind::Text, text};
}

stTabelElement GGF_GetTableElementFromSprite(const std::string& file) {
    return {eTableKind::Sprite, file};
}

stTabelElement GGF_GetTableElementFromNode(Node* node) {
    return {eTableKind::Node, {}, node, node};
}

// Sizing and paging

bool GGF_AutoChangeSize(int count, Node* layout, Node* scrollView, Size unitSize, bool allowShrink, bool setViewSize,
                        std::optional<Size> maxViewSize) {
    auto* grid = dynamic_cast<KxAutoAveLayoutLayer*>(layout);
    auto* view = dynamic_cast<KxScrollViewEx*>(scrollView);
    if (!grid || !view) return false;

    const bool horizontal = view->direction() == ScrollDirection::Horizontal;
    const int perLine = horizontal ? grid->rows() : grid->columns();
    if (count > 0 && perLine <= 0) return true;
    const int lines = count > 0 ? (count + perLine - 1) / perLine : 0;

    const auto axis = horizontal ? &Size::width : &Size::height;
    Size size = grid->contentSize();
    const float before = std::exchange(size.*axis, static_cast<float>(lines) * unitSize.*axis);
    if (nearlyEqual(size.*axis, before) || (size.*axis < before && !allowShrink)) return true;

    grid->setContentSize(size);
    if (setViewSize) view->setViewSize(limitedTo(size, maxViewSize));
    view->setContentSize(size);
    return true;
}

bool GGF_OnScrollLeftPage(ScrollView* view, Size pageSize) {
    const auto page = static_cast<int>(pageSize.width);
    if (!view || page <= 0) return false;
    const int scrolled = -static_cast<int>(view->contentOffset().x);
    if (scrolled <= 0) return false;
    view->setContentOffset({-((scrolled - 1) / page * page), view->contentOffset().y}, true);
    return true;
}

bool GGF_OnScrollRightPage(ScrollView* view, Size pageSize) {
    const auto page = static_cast<int>(pageSize.width);
    if (!view || page <= 0) return false;
    const int scrolled = -static_cast<int>(view->contentOffset().x);
    if (static_cast<float>(scrolled) >= view->contentSize().width - pageSize.width) return false;
    view->setContentOffset({-((scrolled / page + 1) * page), view->contentOffset().y}, true);
    return true;
}

}  // namespace nsGlobalGuiFunc
