/*
 * Offers what the player can spare of one gift type and hands the choice to `cGiftLogic`. `Init()`
 * builds either the gold panel or a list, then a hidden quantity dialog. A tap leads through
 * `SelGift()`, which opens the dialog or, for a card, goes straight on to `choose()`. The offer is
 * kept in `m_gift` in between, and `CheckGift()` has the last word before the gift is stored and
 * this node removes itself.
 */
#include "Classes/view/social/cGiftChooseNode.h"

#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/social/SlotList.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cGiftNode.h"
#include "tavixsupport/ui/builder/ControlBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"

using engine::Node;
using engine::Point;
using nsGlobalGuiFunc::GGF_AddImage;
using nsGlobalGuiFunc::GGF_AddLabel;

namespace {

constexpr int kMostProps = 99;
constexpr int kMostGold = 99'999'999;
constexpr int kPictureTag = 10;

/// How many of a thing the player holds beyond those in the other slots.
int spareCount(eGiftType type, int id) {
    // Stands for a card, which is a single thing with an id of its own.
    int held = 1;
    if (type == eGiftType::Gold) held = g_GetPlayerData()->gold;
    if (type == eGiftType::Prop) held = g_FindTreasure(id) ? g_GetBackpack()->countOf(id) : 0;
    // The slot being chosen is left out, since its gift is about to be replaced. With 5 of a prop
    // held and 3 in other slots, 2 can be spared; a card that lies in another slot gives 1 - 1 =
    // 0.
    return held - cGiftLogic::GetInstance()->GetGiftNum(type, id, /*includeChosen=*/false);
}

}  // namespace

bool cGiftChooseNode::Init(eGiftType type) {
    if (type == eGiftType::None) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("giftChoose.json")).in("GiftChoose_Panel");
    layout.onTap("GiftChoose_TOP_Button", this, [this] { removeFromParent(); });
    // One layout serves every type, and the gold panel would lie over a list of props or cards.
    layout.optional().setVisible("MoneyChoose_Panel", type == eGiftType::Gold);

    if (type == eGiftType::Gold) showGold(layout);
    if (type == eGiftType::Prop && !UpdateTreasureGift(layout)) return false;
    if (type == eGiftType::Card && !UpdateOblationGift(layout)) return false;
    // The dialog is built only if the layout had everything asked of it.
    return layout.complete() && IniChooseUI();
}

void cGiftChooseNode::showGold(const LayoutBinder& layout) {
    layout.setNumber("MoneyChoose_Middle_Money_Label", spareCount(eGiftType::Gold, strGiftData::kGoldId));
    layout.onTap("MoneyChoose_Choose_TextButton", this, [this] {
        SelGift({.type = eGiftType::Gold, .id = strGiftData::kGoldId, .name = g_Text("Copper_Money_Unit")});
    });
}

bool cGiftChooseNode::UpdateTreasureGift(const LayoutBinder& layout) {
    std::vector<strGiftData> offers;
    for (const Treasurepack& pack : g_GetBackpack()->packs) {
        const Treasure* prop = g_FindTreasure(pack.treasureId);
        const int spare = spareCount(eGiftType::Prop, pack.treasureId);
        if (prop && prop->isGift && spare > 0)
            offers.push_back({eGiftType::Prop, pack.treasureId, spare, prop->icon, prop->name});
    }
    return showList(layout, offers, "GiftChooseTreasureTip");
}

bool cGiftChooseNode::UpdateOblationGift(const LayoutBinder& layout) {
    std::vector<strGiftData> offers;
    for (const stCard* card : g_GetCardBag()->GetAllCard()) {
        // Heroes, cards whose `marked` is not 1 and cards in another slot are left out.
        if (card->isHero || card->marked != 1 || spareCount(eGiftType::Card, card->playerCardId) < 1) continue;
        offers.push_back({eGiftType::Card, card->playerCardId, 1, card->icon, card->cardName});
    }
    return showList(layout, offers, "GiftChooseCardTip");
}

// Having nothing to offer is no failure: the hint shows over an empty list. It fails only if the
// list cannot take its panel's place.
bool cGiftChooseNode::showList(const LayoutBinder& layout, const std::vector<strGiftData>& offers,
                               const char* emptyHintKey) {
    layout.setText("GiftChoose_Null_Tip_Label", g_Text(emptyHintKey));
    layout.setVisible("GiftChoose_Null_Tip_Label", offers.empty());
    SlotList* list = SlotList::replacing(layout, "GiftChoose_Middle_Panel", cGiftNode::kSlotSize);
    if (!list) return false;
    std::vector<Node*> cells;
    for (const strGiftData& offer : offers) cells.push_back(makeOfferCell(offer, *list));
    list->setCells(cells);
    return true;
}

Node* cGiftChooseNode::makeOfferCell(const strGiftData& offer, Node& list) {
    Node* cell = cGiftNode::makeCell(cGiftNode::kSlotSize);
    placeIn(cell, social::giftPicture(offer.type, offer.icon), {28, 17});
    GGF_AddLabel(cell, offer.name, 42, social::kBrightGold, Point{178, 84}, kGameFont);
    Node* mark = GGF_AddImage(cell, g_GetUICommonName("goodsNumicon.png"), Point{204, 50});
    mark->setAnchor(kCenter);
    mark->setScale(0.8f);
    GGF_AddLabel(cell, "X", 32, social::kBrightGold, Point{240, 36}, kGameFont);
    GGF_AddLabel(cell, std::to_string(offer.num), 32, engine::colors::kWhite, Point{264, 36}, kGameFont);

    // Lower and further right than (382, 46), where the button would hide the end of a longer name.
    constexpr Point kButtonCorner{410, 16};
    if (KxControlButtonEx* button =
            g_AddTextButton(cell, g_Text("GiftSelBtn"), kButtonCorner, TextButtonStyle::Plain)) {
        button->setTag(offer.id);
        // Ties the button to the list's area, so that it takes no touches where the list has
        // scrolled it out of sight.
        button->SetClipNode(&list);
        // The offer is captured by value, because the vector it comes from is gone once the list
        // has been built.
        button->addListener(engine::ControlEvent::TouchUpInside, {this, [=, this] { SelGift(offer); }});
    }
    return cell;
}

bool cGiftChooseNode::IniChooseUI() {
    m_dialog = LayoutBinder(*this, g_GetUIName("quantity.json"), {.touchPriority = social::kDialogTouchPriority})
                   .in("QuantityProject_Panel");
    m_dialog.onTap("Quantity_Top_Button", this, &cGiftChooseNode::onCancelChoose);
    m_dialog.onTap("Quantity_Buttom_A_TextButton", this, &cGiftChooseNode::onCancelChoose);
    m_dialog.onTap("Quantity_Buttom_B_TextButton", this, &cGiftChooseNode::onSureChoose);
    const LayoutBinder middle = m_dialog.in("Quantity_Middle_Panel");
    m_quantityField = middle.editField("Quantity_Middle_Num_TextField");
    engine::Widget* place = middle.widget("Quantity_Middle_BG_ImageView");
    // Has to come before `place` and the field are used, as either could be null if the layout
    // lacks it.
    if (!m_dialog.complete()) return false;
    // The widget only marks a spot. Its position is kept for the pictures that `OpenSelChoose()`
    // adds, and the widget itself goes.
    m_picturePlace = place->position();
    place->removeFromParent();
    m_quantityField->setInputMode(engine::EditBox::InputMode::Numeric);
    m_dialog.layer()->setVisible(false);
    return true;
}

void cGiftChooseNode::SelGift(const strGiftData& offer) {
    m_gift = offer;
    // There is only one of each card, so there is no quantity to ask for.
    if (offer.type == eGiftType::Card) {
        choose(1);
    } else {
        OpenSelChoose();
    }
}

void cGiftChooseNode::OpenSelChoose() {
    if (engine::Widget* middle = m_dialog.widget("Quantity_Middle_Panel")) {
        // Takes away the picture of the gift chosen before, or the two would lie over each other.
        middle->renderer()->removeChildByTag(kPictureTag);
        Node* picture = social::giftPicture(m_gift.type, m_gift.id);
        picture->setPosition(m_picturePlace);
        middle->addNode(picture, 0, kPictureTag);
    }
    m_dialog.setText("Quantity_Middle_Name_Label", m_gift.name);
    // Confirming without typing gives 0, which `CheckGift()` refuses.
    m_quantityField->setText({});
    m_dialog.layer()->setVisible(true);
}

// Leaves the text in the field, which `onSureChoose()` still reads after calling this.
void cGiftChooseNode::onCancelChoose() {
    m_quantityField->didNotSelectSelf();
    m_dialog.layer()->setVisible(false);
}

void cGiftChooseNode::onSureChoose() {
    // The dialog closes whether or not the amount is accepted; after a refusal the player picks
    // from the list again.
    onCancelChoose();
    choose(social::typedNumber(m_quantityField->text()));
}

void cGiftChooseNode::choose(int quantity) {
    // Until now `num` held the spare amount of the offer; from here on it is the amount to give.
    m_gift.num = quantity;
    if (!CheckGift(m_gift)) return g_ShowToast("Gift_Error_Choose");
    cGiftLogic::GetInstance()->SetSelGift(m_gift);
    removeFromParent();
}

// Counts what is held afresh instead of trusting the number in the list. With 150 of a prop to
// spare the limit is min(99, 150) = 99; with 20 it is 20. An amount over the limit is refused, not
// cut down.
bool cGiftChooseNode::CheckGift(const strGiftData& gift) {
    if (gift.isEmpty() || gift.num <= 0) return false;
    const int limit = gift.type == eGiftType::Gold ? kMostGold : kMostProps;
    return gift.num <= std::min(limit, spareCount(gift.type, gift.id));
}
