/*
 * Shows the gift being put together for one normal friend, as a row of slots above a button that
 * sends it. The gifts themselves live in `cGiftLogic`, and the cells are only drawn from them, so
 * a change there shows after the next `UpdateGift()`. A tap on a slot opens the category panel,
 * and a category opens a `cGiftChooseNode`, which writes its result to `cGiftLogic`.
 */
#include "Classes/view/social/cGiftNode.h"

#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cGiftChooseNode.h"
#include "tavixsupport/ui/builder/GlobalGuiFunc.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using engine::Node;
using engine::Point;
using namespace nsGlobalGuiFunc;

namespace {

constexpr engine::Size kCellSize{618, 160};
constexpr engine::Color3 kAmountGold{225, 207, 69};
// The tags let an open panel or chooser be found and removed before another one is added.
constexpr int kCategoryTag = 10;
constexpr int kChooserTag = 11;

void drawGift(Node* cell, const strGiftData& gift) {
    placeIn(cell, social::giftPicture(gift.type, gift.icon), {46, 16});
    GGF_AddLabel(cell, gift.name, 40, engine::colors::kWhite, Point{200, 80}, ::kGameFont);
    Node* mark = GGF_AddImage(cell, g_GetUICommonName("goodsNumicon.png"), Point{224, 44});
    mark->setAnchor(kCenter);
    mark->setScale(0.8f);
    GGF_AddLabel(cell, "X", 32, kAmountGold, Point{254, 26}, ::kGameFont);
    GGF_AddLabel(cell, std::to_string(gift.num), 32, kAmountGold, Point{282, 26}, ::kGameFont);
}

void drawEmptySlot(Node* cell) {
    // The icon of -1 gives the empty frame.
    placeIn(cell, social::propPicture(-1), {45, 18});
    GGF_AddLabel(cell, g_Text("GiftChooseTip"), 32, kAmountGold, Point{260, 100}, ::kGameFont);
}

}  // namespace

bool cGiftNode::Init(int friendId) {
    const cFriend* receiver = g_GetFriendManager()->GetFriendById(eFriendType::Normal, friendId);
    // Without a record of the friend there is nothing to show, so the page is not made.
    if (!receiver) return false;

    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("gift.json")).in("Gift_Panel");
    layout.onTap("Gift_TOP_Button", this, [this] { removeFromParent(); });
    // Captures the id and not the record, so sending does not depend on `receiver` outliving
    // `Init()`. The gifts are not passed along, as `cGiftLogic` holds them.
    layout.onTap("Gift_Bottom_TextButton", this, [=, this] {
        cGiftLogic::GetInstance()->RequestSendGift(friendId);
        removeFromParent();
    });

    const LayoutBinder info = layout.in("Gift_FriendInfo_Panel");
    info.setText("Gift_FriendInfo_Name_Label", receiver->targetName);
    info.setNumber("Gift_FriendInfo_Level_Label", receiver->level);
    info.replace("Gift_FriendInfo_ImageView", social::headPicture(receiver->icon));

    const engine::Widget* area = layout.widget("Gift_Intermediate_TOP_Panel");
    // `area` is used only after this check, since a missing panel would make it null.
    if (!layout.complete()) return false;
    m_slots = GGF_AddAutoAveLayoutLayer(nullptr, {}, area->size(), kSlotSize);
    if (!layout.replace("Gift_Intermediate_TOP_Panel", m_slots)) return false;
    UpdateGift();
    return true;
}

// `size` is what the cell takes up in its list, while the frame always has `kCellSize`. A
// chooser's cell may therefore be given the size of a slot without stretching its frame.
Node* cGiftNode::makeCell(engine::Size size) {
    Node* cell = GGF_AddNode(nullptr, {{}, size});
    GGF_Add9Image(cell, g_GetUICommonName("cellFrame.png"), {{}, kCellSize});
    return cell;
}

void cGiftNode::UpdateGift() {
    // All cells are built anew, so calling this again leaves no doubles.
    m_slots->removeAllChildren();
    for (int slot = 0; slot < cGiftLogic::kSlotCount; ++slot)
        AddGiftNode(slot, *cGiftLogic::GetInstance()->GetSelGift(slot));
}

void cGiftNode::AddGiftNode(int slot, const strGiftData& gift) {
    Node* cell = makeCell(kCellSize);
    GGF_AddImage(cell, g_GetUICommonName("Bigarrow.png"), Point{540, 80})->setAnchor(kCenter);
    if (gift.isEmpty()) {
        drawEmptySlot(cell);
    } else {
        drawGift(cell, gift);
    }
    // The button covers the whole cell, so an empty slot and a filled one are tapped in the same
    // way, and a filled one can be chosen again.
    GGF_AddEmptyButton(cell, {{}, kCellSize}, {this, [=, this] { onChoosGift(slot); }}, slot);
    m_slots->addChild(cell);
}

void cGiftNode::onChoosGift(int slot) {
    m_chosenSlot = slot;
    OpenGiftCategoryNode();
}

void cGiftNode::OpenGiftCategoryNode() {
    // A second tap on a slot replaces the panel instead of laying another over it.
    removeChildByTag(kCategoryTag);
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("giftCategory.json")).in("GiftCategory_Panel");
    if (layout.layer()) layout.layer()->setTag(kCategoryTag);
    layout.onTap("GiftCategory_TOP_Button", this, [this] { removeFromParent(); });
    layout.onTap("Category_First_Panel", this, [this] { onChooseCategory(eGiftType::Prop); });
    layout.onTap("Category_Second_Panel", this, [this] { onChooseCategory(eGiftType::Gold); });
    layout.onTap("Category_ThirdGift_Panel", this, [this] { onChooseCategory(eGiftType::Card); });
}

void cGiftNode::onChooseCategory(eGiftType type) {
    removeChildByTag(kChooserTag);
    if (cGiftChooseNode* chooser = cGiftChooseNode::Create(type)) addChild(chooser, 0, kChooserTag);
    // Comes last, because the tap that is being handled belongs to a widget of this panel. The
    // panel closes even if no chooser could be made.
    removeChildByTag(kCategoryTag);
}
