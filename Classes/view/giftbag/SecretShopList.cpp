/*
 * Shows a shop's goods as table rows and redraws as little as possible when they change. attach
 * makes the table, whose row maker fetches the goods from the shop logic by row number. update
 * compares the shop's goods with m_shown, the copy of those last drawn, and then redraws nothing,
 * one row or the whole list. attach has to come first, since update does nothing without a table.
 * The table's callbacks hold a pointer to this object, which must therefore stay in place for as
 * long as they can be called.
 */
#include "Classes/view/giftbag/SecretShopList.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/common/ListGrid.h"
#include "Classes/view/giftbag/cGiftBagShowNode.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/view/cGameTableView.h"

namespace {

constexpr int kRowHeight = 148;
constexpr float kCurrencyScale = 0.4f;
/// By the goods' `type`.
constexpr std::array kStockTexts{"SecretShop_label_Exchange_num0", "SecretShop_label_Exchange_num1"};

void showGoods(const LayoutBinder& layout, const tagSecretShopData& goods, bool withStock) {
    const stActivityRewardGoods good{goods.objType, goods.objIcon, goods.objQuality, goods.objNum, goods.objName};
    if (engine::Widget* panel = layout.widget("goods_icon_Panel"))
        panel->addNode(cGiftBagShowNode::CreateGoodData(good, 1, /*withName=*/false, /*withCount=*/true));
    layout.setText("goods_name_Label", goods.objName);
    layout.setNumber("goods_need_num_Label", goods.changeNum);

    layout.setVisible("exchange_times_Label", withStock);
    // Goods whose type has no text here leave the label with the wording it has in the layout.
    if (const auto* key = recordAt(kStockTexts, goods.type); key && withStock)
        layout.setText("exchange_times_Label", g_Text(*key, goods.remainNum));

    cCardSprite* currency = cCardSprite::Create(static_cast<uint32_t>(goods.changeIcon), eCardForm::SmallTreasure);
    currency->setScale(kCurrencyScale);
    layout.addCentered("goods_need_icon_Panel", currency);
}

/// The place at which two lists of one length differ, if there is just one.
std::optional<int> onlyChange(const std::vector<tagSecretShopData>& a, const std::vector<tagSecretShopData>& b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    // For {a, b, c} and {a, x, c} the first difference is at 1 and the rest agrees, so the result
    // is 1; {a, x, y} has two differences and gives none, as do equal lists. The sizes are
    // compared first: with a shorter b, inB could be its end, and inB + 1 would lie beyond it.
    if (a.size() != b.size() || inA == a.end() || !std::equal(inA + 1, a.end(), inB + 1)) return std::nullopt;
    return static_cast<int>(inA - a.begin());
}

}  // namespace

cGameTableView* SecretShopList::attach(const engine::Widget& panel, const engine::Rect& rect,
                                       const engine::ControlCallback& onExchange) {
    // m_table is reached through this at the time a row is made, because it is not yet set when
    // the lambda is built. onExchange is copied, as the rows are made later too.
    const auto makeRow = [this, onExchange](int row, int, void*) {
        return CreateSecretShopdataNode(m_type, row, onExchange, m_table);
    };
    m_table = cGameTableView::CreateByUserDefine(panel.renderer(), rect, kRowHeight, 0, 1, makeRow);
    m_table->SetRowClickCallBack([this](engine::Node*, void* row) { ClickSecretShopRow(cGameTableView::rowOf(row)); });
    return m_table;
}

void SecretShopList::ClickSecretShopRow(int row) const {
    cSecretShopLogic::getInstance()->ShowGoodsDetailNode(m_type, row);
}

void SecretShopList::update() {
    const tagSecretShop* shop = cSecretShopLogic::getInstance()->GetSecretShop(m_type);
    // An empty m_shown equals no list, not even an empty one, so the first update and the one
    // after invalidate get past this test.
    if (!shop || !m_table || shop->goods == m_shown) return;
    const auto before = std::exchange(m_shown, shop->goods);
    // With nothing drawn before there is nothing to compare, and the whole list is filled. A
    // changed number of goods, or more than one changed offer, ends there too.
    if (const std::optional<int> row = before ? onlyChange(*before, shop->goods) : std::nullopt) {
        m_table->UpdateTableRow(*row);
    } else {
        g_RefillListGrid(*m_table, static_cast<int>(shop->goods.size()));
    }
}

engine::Node* SecretShopList::CreateSecretShopdataNode(eSecretShopType type, int index,
                                                       const engine::ControlCallback& onExchange,
                                                       engine::Node* clipNode) {
    const tagSecretShopData* goods = cSecretShopLogic::getInstance()->GetSecretShopDataByIndex(type, index);
    if (!goods) return nullptr;
    engine::Node* row = engine::Node::create();
    const auto layout = LayoutBinder(*row, kRowLayout, {.swallow = false, .keepParsed = true})
                            .in("niceactivity_mystery_shop_cell_Panel");
    showGoods(layout, *goods, /*withStock=*/type == eSecretShopType::Arena);
    // The layout's button only marks the place of one that can be clipped to the list.
    const engine::Widget* place = layout.setVisible("goods_exchange_Button", false);
    // The place of the button is used below without a null check, which relies on a layout that
    // lacks it being turned down here.
    if (!layout.complete()) return nullptr;
    row->setContentSize(layout.root()->size());

    KxControlButtonEx* button =
        g_AddTextButton(nullptr, g_Text("SecretShop_Btn_Exchange"), {}, TextButtonStyle::Narrow);
    // The row has no parent yet, so a world position inside it is also a position relative to the
    // row.
    placeIn(row, button, place->worldPosition(), place->anchor());
    button->SetClipNode(clipNode);
    // The exchange callback gets just the button, and the tag tells it which goods are meant.
    button->setTag(index);
    // Goods that are not on sale keep their button, but it cannot be pressed.
    button->setEnabled(goods->status == tagSecretShopData::kOnSale);
    button->addListener(engine::ControlEvent::TouchDown, onExchange);
    return row;
}
