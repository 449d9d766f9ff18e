/*
 * Draws gift bag entries as a vertical scrolling column. UpdateData throws the old column away and
 * builds a new one, with one node for each entry from CreateBagDataNode. That in turn fills a grid
 * with nodes from CreateGoodData, each a picture with an optional name. The two node builders are
 * static and use no list state, so a single entry or good can also be drawn without a list.
 */
#include "Classes/view/giftbag/cGiftBagShowNode.h"

#include <algorithm>

#include "Classes/model/giftbag/tagSecretShop.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"

using engine::Color3;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
namespace gui = nsGlobalGuiFunc;

namespace {

// The list
constexpr float kViewWidth = 516;
constexpr float kEntryWidth = 518;

// An entry
constexpr int kGoodsPerRow = 4;
constexpr Size kGoodPitch{100, 118};
constexpr float kEntryGoodScale = 0.7f;
constexpr Point kGoodsOrigin{12, 14};
constexpr float kPlateMargin = 61;
constexpr float kEntryGap = 5;
constexpr float kDescriptionRise = 4;
constexpr Size kDescriptionSize{512, 60};
constexpr float kDescriptionFontSize = 28;
// The goods frame ends at 12 + 4 * 100 = 412, so the state text starts just right of it and ends
// at 515, within the entry's 518.
constexpr float kStateLeft = 415;
constexpr float kStateWidth = 100;
constexpr float kStateFontSize = 25;
constexpr Color3 kPlainColor{219, 255, 255};
constexpr Color3 kGivenColor{109, 255, 94};

// A good
constexpr Size kGoodSize{140, 130};
constexpr Rect kNameRect{0, 0, 140, 35};
constexpr Point kAboveName{6, 35};
constexpr float kWidestName = 130;
constexpr float kNameFontSize = 28;
constexpr int kHighestQuality = 5;
constexpr float kQualityScale = 0.3f;
constexpr float kPropCountScale = 1.5f;
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 17;

void addCount(Node& picture, float count, float scale) {
    // Truncated first because "%.0f" alone rounds: 2.9 shows as "2", not "3". A negative count
    // shows as "0".
    const std::string text = nsCommon::StringFormat("%.0f", std::trunc(std::max(count, 0.f)));
    Node* digits =
        gui::GGF_AddLabelAtlas(&picture, text, {picture.contentSize().width, 0},
                               g_GetUICommonName("labelatlasGreen.png"), kDigitWidth, kDigitHeight, '0', {1, 0});
    if (digits) digits->setScale(scale);
}

Node* createPicture(const stActivityRewardGoods& good, bool withCount) {
    const auto icon = static_cast<uint32_t>(good.icon);
    if (!g_IsCardGoods(good.type)) {
        Node* prop = cCardSprite::Create(icon, eCardForm::SmallTreasure, eCardBGForm::Normal);
        addCount(*prop, good.count, kPropCountScale);
        return prop;
    }
    Node* card = cCardSprite::Create(icon, eCardForm::Avatar, eCardBGForm::Square);
    // A card above the highest quality gets no quality mark, and no count either, since both are
    // added in this branch.
    if (good.quality <= kHighestQuality) {
        gui::GGF_AddImage(card, g_GetQualityImage(good.quality), Point{})->setScale(kQualityScale);
        if (withCount) addCount(*card, good.count, 1);
    }
    return card;
}

/// A long name shrinks, since there is no room for a second line.
void addName(Node& good, const std::string& name) {
    engine::Label* label = gui::GGF_AddLabel(&good, name, kNameFontSize, engine::colors::kWhite, Point{}, kPlainFont);
    centerIn(*label, kNameRect);
    // A name 200 wide is scaled by 130 / 200 = 0.65, while one of 130 or less keeps scale 1. The
    // max also keeps the divisor above zero for an empty name.
    label->setScale(kWidestName / std::max(label->contentSize().width, kWidestName));
}

}  // namespace

bool cGiftBagShowNode::Init(Size size, const Entries& entries) {
    setContentSize(size);
    m_inner = gui::GGF_AddNode(this, {(size.width - kEntryWidth) / 2, 0, kViewWidth, size.height});
    UpdateData(entries);
    return true;
}

void cGiftBagShowNode::UpdateData(const Entries& entries) {
    // Clearing comes before the empty check, so passing no entries empties a list that was filled
    // earlier.
    m_inner->removeAllChildren();
    if (entries.empty()) return;
    Node* column = Node::create();
    for (const tagGiftBagData& entry : entries) column->addChild(CreateBagDataNode(entry));
    gui::GGF_AutoChangeSize(column);
    gui::GGF_AddScrollView(m_inner, column, m_inner->contentSize(), engine::ScrollDirection::Vertical,
                           /*showBars=*/false);
}

Node* cGiftBagShowNode::CreateBagDataNode(const tagGiftBagData& entry) {
    const auto count = static_cast<int>(entry.goods.size());
    // Rounds up to whole rows: 5 goods give (5 + 3) / 4 = 2 rows, so the goods take 236, the plate
    // 297 and the whole entry 302. No goods give 0 rows and a plate of just the margin.
    const int rows = (count + kGoodsPerRow - 1) / kGoodsPerRow;
    const Size goodsSize{kGoodsPerRow * kGoodPitch.width, static_cast<float>(rows) * kGoodPitch.height};
    const float plateHeight = goodsSize.height + kPlateMargin;

    // The node is taller than its plate by the gap, which keeps neighbouring plates apart once
    // entries are stacked.
    Node* node = gui::GGF_AddNode(nullptr, {0, 0, kEntryWidth, plateHeight + kEntryGap});
    gui::GGF_Add9Image(node, g_GetUICommonName("someui_under_frame.png"), {0, 0, kEntryWidth, plateHeight});
    Node* frame = gui::GGF_Add9Image(node, g_GetUIName("niceactivity/under_frame.png"), {kGoodsOrigin, goodsSize});

    const Rect descriptionRect{{kGoodsOrigin.x, goodsSize.height + kDescriptionRise}, kDescriptionSize};
    gui::GGF_AddLabel(node, entry.description, kDescriptionFontSize, kPlainColor, descriptionRect, kGameFont)
        ->setHorizontalAlign(engine::HorizontalAlign::Left);
    gui::GGF_AddLabel(node, g_Text(nsCommon::StringFormat("GiftBagNode_HaveState_%d", entry.state)), kStateFontSize,
                      entry.state == 0 ? kPlainColor : kGivenColor,
                      Rect{kStateLeft, 0, kStateWidth, node->contentSize().height}, kGameFont);

    // Heights count up from the bottom, so the row number is turned round to put the first good at
    // the top. With 5 goods in 2 rows, good 0 lands at (0, 118) and good 4 at (0, 0).
    for (int i = 0; i < count; ++i) {
        const Point place{static_cast<float>(i % kGoodsPerRow) * kGoodPitch.width,
                          static_cast<float>(rows - 1 - i / kGoodsPerRow) * kGoodPitch.height};
        placeIn(frame, CreateGoodData(entry.goods[i], kEntryGoodScale, /*withName=*/true, /*withCount=*/false), place);
    }
    return node;
}

Node* cGiftBagShowNode::CreateGoodData(const stActivityRewardGoods& good, float scale, bool withName, bool withCount) {
    Node* node = gui::GGF_AddNode(nullptr, {{}, kGoodSize});
    // Scaling the node shrinks picture and name together, so their places are given in the
    // unscaled 140 by 130. At 0.7 a good takes 98 by 91, which fits the grid's pitch of 100 by
    // 118.
    node->setScale(scale);
    placeIn(node, createPicture(good, withCount), withName ? kAboveName : Point{});
    if (withName) addName(*node, good.name);
    return node;
}
