#include "tavixsupport/ui/builder/ViewBuilders.h"

#include "engine/core/Immortal.h"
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

namespace {

stTabelHeadInfo& sharedHead() {
    return engine::immortal<stTabelHeadInfo>();
}

stTabelElement& sharedElement() {
    return engine::immortal<stTabelElement>();
}

/// Sets what every column kind has.
stTabelHeadInfo& headOf(eTableKind kind, const std::string& title, int width) {
    stTabelHeadInfo& head = sharedHead();
    head.kind = kind;
    head.width = width;
    head.title = title;
    return head;
}

/// The builder, its user data and a check handler take the place of the colour and the style, and go with them.
void clearTextStyle(stTabelHeadInfo& head) {
    head.color = head.style = 0;
    head.builder = nullptr;
    head.userData = nullptr;
    head.checkHandler = {};
}

stTabelElement& elementOf(eTableKind kind) {
    stTabelElement& element = sharedElement();
    element.kind = kind;
    element.node = nullptr;
    element.heldNode = nullptr;
    return element;
}

}  // namespace

const stTabelHeadInfo& GGF_GetTableHeadFromLabel(const std::string& title, int width, Color3 color, int fontSize,
                                                 HorizontalAlign alignment) {
    stTabelHeadInfo& head = headOf(eTableKind::Text, title, width);
    clearTextStyle(head);
    head.color = static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 | color.b;
    head.style = (static_cast<uint32_t>(fontSize) & 0xFF) | static_cast<uint32_t>(alignment) << 8;
    return head;
}

const stTabelHeadInfo& GGF_GetTableHeadFromSprite(const std::string& title, int width) {
    stTabelHeadInfo& head = headOf(eTableKind::Sprite, title, width);
    clearTextStyle(head);
    return head;
}

const stTabelHeadInfo& GGF_GetTableHeadFromNode(const std::string& title, int width) {
    return headOf(eTableKind::Node, title, width);
}

const stTabelHeadInfo& GGF_GetTableHeadFromUserDefine(const std::string& title, int width, TableCellBuilder builder,
                                                      void* userData) {
    stTabelHeadInfo& head = headOf(eTableKind::UserDefined, title, width);
    clearTextStyle(head);
    head.builder = std::move(builder);
    head.userData = userData;
    return head;
}

const stTabelElement& GGF_GetTableElementFromLabel(const std::string& text) {
    stTabelElement& element = elementOf(eTableKind::Text);
    element.text = text;
    return element;
}

const stTabelElement& GGF_GetTableElementFromSprite(const std::string& file) {
    stTabelElement& element = elementOf(eTableKind::Sprite);
    element.text = file;
    return element;
}

const stTabelElement& GGF_GetTableElementFromNode(Node* node) {
    stTabelElement& element = elementOf(eTableKind::Node);
    element.node = node;  // Watched only: the grid holds the node once it is handed over.
    return element;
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
