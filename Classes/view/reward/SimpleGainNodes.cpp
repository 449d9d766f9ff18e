/*
 * Builds several reward popups on cGainNode, each by filling a layout or a card page and leading
 * its button to onSure. An init returns false when there is nothing to show or a needed record or
 * widget is missing. The totals shown come from the player data and the backpack as they stand, so
 * a reward must be credited there before its popup is made.
 */
#include "Classes/view/reward/SimpleGainNodes.h"

#include "Classes/model/GameData.h"
#include "Classes/model/UpdateCard.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardSprite.h"
#include "common/text/StringFormat.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

bool cGainBoxNode::init(int wooden, int golden) {
    // One kind of chest is enough: 3 wooden and 0 golden still give a popup, with a 0 in the
    // golden label.
    if (wooden == 0 && golden == 0) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("GainBox.json")).in("ReplicaTrophy_Panel");
    // The labels go through optional(), so a layout without them still counts as complete, while
    // the button below is required.
    layout.optional().setNumber("Wood_Treasure_Chest_Number_Label", wooden);
    layout.optional().setNumber("Gold_Treasure_Chest_Number_Label", golden);
    layout.onTap("ReplicaTrophy_Intermediate_TextButton", this, &cGainBoxNode::onSure);
    return layout.complete();
}

bool cGainUpgradeCardNode::init(Json upgrade) {
    // Null data, a card that is no longer in the bag and a page that cannot be made all end in the
    // same refusal below.
    stCard* card = upgrade.isNull() ? nullptr : g_GetCardBag()->GetCardByID(upgrade["playerCardId"].integer());
    CardDetailPage* page = card ? CardDetailPage::create(card) : nullptr;
    if (!page) return false;
    addChild(page);
    page->addSureEvent({this, &cGainUpgradeCardNode::onSure});
    // Left to itself the page would just go, and the queue wait for ever behind a layer that takes every touch.
    LayoutBinder(*page).onTap("closeBtn", this, &cGainUpgradeCardNode::onSure);

    // The increases come from the upgrade record itself, while the page was made from the card in
    // the bag.
    const cUpdateCardInfo gains(upgrade);
    page->ShowHpIncrease(gains.addHp);
    page->ShowDefenceIncrease(gains.addDef);
    page->ShowAttackIncrease(gains.addAtk);
    page->ShowWisdomIncrease(gains.addMag);
    page->ShowAngileIncrease(gains.addAgi);
    return true;
}

cGainFightTitleNode* cGainFightTitleNode::Create(Json title) {
    // Null is tested here, before the fields are read, so a reward without a title gives no popup.
    return title.isNull() ? nullptr : Create(title["icon"].integer(), title["num"].real());
}

bool cGainFightTitleNode::init(int icon, float bonus) {
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("activity_get_tittle.json")).in("middle_Panel");
    // Two decimals are always printed, so a bonus of 0.5 reads "0.50".
    layout.setText("jiachengLabelAtlas", nsCommon::StringFormat("%0.2f", bonus));
    layout.onTap("confirmButton", this, &cGainFightTitleNode::onSure);
    if (engine::Widget* plate = layout.widget("newtittlePanel")) {
        placeIn(plate->renderer(), cCardSprite::Create(icon, eCardForm::Title), {});
    }
    return layout.complete();
}

bool cGainMoneyNode::init(Json amount) {
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("GainMoney.json")).in("CardsGet_Panel");
    layout.optional().setNumber("CardsGet_Item_Name_Label", amount.integer());
    // The total is shown as stored, without adding the amount, so the gold must have been credited
    // already.
    layout.optional().setNumber("CardsGet_After_The_Change_Label", g_GetPlayerData()->gold);
    layout.onTap("CardsGet_Intermediate_TextButton", this, &cGainMoneyNode::onSure);
    return layout.complete();
}

bool cGainTreasureNode::init(Json entry) {
    const int id = entry["treasureId"].integer();
    const Treasure* prop = g_FindTreasure(id);
    const Treasurepack* held = g_GetBackpack()->findById(id);
    // Both are needed: the first gives the name and description, the second the number held.
    if (!prop || !held) return false;

    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("GainTreasure.json")).in("SteppedBox_Panel");
    const LayoutBinder details = layout.optional();
    details.setText("SteppedBox_Intermediate_Item_Name_Label", prop->name);
    details.setText("SteppedBox_Intermediate_Item_Name_Introduction_TextArea", prop->description);
    details.replace("SteppedBox_Intermediate_Item_Fields_ImageView",
                    cCardSprite::Create(id, eCardForm::Treasure, eCardBGForm::Normal));
    // The earlier number is worked back from the present one: with 12 held and 5 gained, the
    // labels show 7 and 12. The subtraction is done in 64 bits.
    details.setNumber("Before_The_Change_Label", int64_t{held->num} - entry["num"].integer());
    details.setNumber("After_The_Change_Label", held->num);
    layout.onTap("SteppedBox_Intermediate_TextButton", this, &cGainTreasureNode::onSure);
    return layout.complete();
}
