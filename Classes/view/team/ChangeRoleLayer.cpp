/*
 * Fills one panel for the main card of a position and one for its substitute, and lets the player
 * promote the substitute. init reads the position's item and calls showCard for both; showCard
 * hides the panel of a missing card and otherwise binds its button to onSetRole. A tap closes the
 * layer and asks DeploymentLogic to exchange the two cards of m_pos.
 */
#include "Classes/view/team/ChangeRoleLayer.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/battle/Battle.h"
#include "Classes/util/Percent.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardContentView.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using nsCommon::StringFormat;

namespace {

constexpr int kLayoutTag = 1000;

// Reads the PvP deployment in a PvP battle and the main one otherwise. Without a deployment or a
// record at the position it returns a default item, so init needs no null check.
DeploymentItem itemAt(int pos) {
    DeploymentLogic& logic = *DeploymentLogic::getInstance();
    const bool isPvP = GameData::getInstance()->battleType == battleType::kPvP;
    const Deployment* deployment = isPvP ? logic.getPvPDeployment() : logic.getMainDeployment();
    const DeploymentItem* item = deployment ? findRecord(deployment->items, &DeploymentItem::x, pos) : nullptr;
    return item ? *item : DeploymentItem();
}

}  // namespace

bool ChangeRoleLayer::init(int pos) {
    m_pos = pos;
    const LayoutBinder layout = LayoutBinder(*this, "content/ui/changeRole.json", {.tag = kLayoutTag}).in("mainPanel");
    layout.onTap("close", this, [this] {
        g_PlaySoundPress(1);
        removeFromParent();
    });
    const LayoutBinder mainPanel = layout.in("rolePanel0");
    const LayoutBinder substitutePanel = layout.in("rolePanel1");
    // The roots of both panels are used unchecked below, so an incomplete layout has to end init
    // here.
    if (!layout.complete()) return false;

    const DeploymentItem item = itemAt(pos);
    stCard* main = g_GetCardBag()->GetCardByID(item.cid);
    stCard* substitute = g_GetCardBag()->GetCardByID(item.sid);
    showCard(mainPanel, main);
    showCard(substitutePanel, substitute);
    // A lone substitute takes the place of the hidden main panel, and its button stays off because
    // there is nothing to exchange it with.
    if (substitute && !main) {
        substitutePanel.root()->setPosition(mainPanel.root()->position());
    } else if (substitute) {
        substitutePanel.setVisible("fighting", false);
        substitutePanel.setAvailable("setRole", true);
    }
    g_ShowGuide(this, guide::kSwapOnMap, 1);
    // Asked again because showCard has looked up more widgets since the first check.
    return layout.complete();
}

void ChangeRoleLayer::showCard(const LayoutBinder& panel, stCard* card) {
    panel.root()->setVisible(card != nullptr);
    if (!card) return;
    // The card's id travels in the button's tag, where onSetRole reads it back.
    panel.onTap("setRole", this, &ChangeRoleLayer::onSetRole, card->playerCardId);
    panel.setAvailable("setRole", false);

    engine::Widget* place = panel.widget("iconPanel");
    if (auto* face = cCardContentView::create(card, eCardForm::Card, true); face && place) {
        face->setPosition({0, 0});
        place->addChild(face);
    }
    panel.setText("nameLabel", card->cardName);
    panel.setText("lvLabel", StringFormat("%s: %i/%i", g_Text("level"), card->level, card->maxLevel));
    panel.setPercent("hpBar", g_PercentOf(card->hp, card->fullHp));
    panel.setText("hpValue", StringFormat("%i/%i", card->hp, card->fullHp));
    panel.setVisible("expPanel", card->maxExp != 0);
    panel.setPercent("expBar", g_PercentOf(card->exp, card->maxExp));
    // Shows what is still missing: 30 of 100 gives 70. Widening the first operand makes the
    // subtraction run in 64 bits.
    panel.setNumber("expValue", int64_t{card->maxExp} - card->exp);
}

void ChangeRoleLayer::onSetRole(engine::Widget* button) {
    g_PlaySoundPress(0);
    const stCard* card = g_GetCardBag()->GetCardByID(button->tag());
    removeFromParent();
    // A card that has left the bag or is not live is not exchanged, but the map and the guide are
    // told all the same.
    if (card && card->IsLive()) DeploymentLogic::getInstance()->exchangeItemCard(m_pos);
    cMapLogic::GetInstance()->ActiveViewUpdate();
    cNewbieGuideLogic::getInstance()->NoticePlayerSetReplace();
}
