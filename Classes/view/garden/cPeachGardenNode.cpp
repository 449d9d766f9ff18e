/*
 * Fills the garden page from the garden logic and passes the player's taps back to it. init loads
 * the layout and binds the buttons but writes no floor, peach or cool-down figures; those appear
 * when UpdatePeachGarden or one of its parts is called. A fight goes through the team panel, which
 * settles m_team before a battle loader is made. A tap on the tree either offers to end a running
 * cool-down or opens the training page, a child that is found again by its tag.
 */
#include "Classes/view/garden/cPeachGardenNode.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Effects.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/battle/BattleLoadingLayer.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/garden/ConfirmedRequest.h"
#include "Classes/view/garden/cPeachHookNode.h"
#include "Classes/view/hub/cMainLayer.h"
#include "common/codec/Random.h"
#include "common/text/StringUtils.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

namespace {

constexpr int kTrainingPageTag = 10;
constexpr int kDefenderTag = 20;
constexpr char kTeamPanel[] = "queuechoosePanel";

cPeachGardenLogic& garden() {
    return *cPeachGardenLogic::GetInstance();
}

/// How many of a thing the layout and the texts provide for is itself kept among the texts.
int numberFromTexts(const char* key) {
    return nsCommon::StringToInt(g_Text(key));
}

}  // namespace

bool cPeachGardenNode::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("peach_garden.json")).in("peach_gardenPanel");
    if (!m_layout.root()) return false;
    m_layout.onTap("homeBtn", this, &cPeachGardenNode::goHome);
    m_layout.onTap("peach_and_cdPanel", this, &cPeachGardenNode::onTreeTapped);
    bindTeamChoice();
    showRandomTip();
    g_ShowGuide(this, guide::kPeachGarden);
    return true;
}

void cPeachGardenNode::showRandomTip() {
    const int tips = numberFromTexts("peach_defendTip_num");
    if (tips <= 0) return;
    nsCommon::RandomSeed();
    // The keys count from 0: with five tips the range asked for is 0 to 4. Without tips the range
    // would be empty, hence the return above.
    const int tip = nsCommon::RandomInt(0, tips - 1);
    m_layout.setText("tipsTextArea", g_Text(nsCommon::StringFormat("peach_defendTip_%d", tip)));
}

void cPeachGardenNode::goHome() {
    cMainLayer* hub = g_GetMainLayer();
    if (hub) hub->infoOtherShow();
    // Removal may destroy this page, so what follows uses the local pointer and no member.
    removeFromParent();
    if (hub) hub->RequestPlayerPresent();
}

// Fighting

void cPeachGardenNode::bindTeamChoice() {
    // The panel starts hidden. If the layout lacks it, none of the fight buttons is bound and
    // m_team stays 0.
    engine::Widget* panel = m_layout.setVisible(kTeamPanel, false);
    if (!panel) return;
    m_layout.onTap("queueButton", this, [panel] { panel->setVisible(!panel->isVisible()); });
    m_layout.onTap("closeButton", this, [panel] { panel->setVisible(false); });
    m_layout.onTap("fightButton", this, &cPeachGardenNode::openTeamChoice);
    m_layout.onTap("fight_confirmButton", this, &cPeachGardenNode::fight);
    for (int team = 0; team < numberFromTexts("fight_team_max"); ++team)
        m_layout.onTap(
            {"queue%dTextButton", team}, this, [this, team] { chooseTeam(team); }, team);
    chooseTeam(DeploymentLogic::getInstance()->getMainIndex());
}

void cPeachGardenNode::chooseTeam(int index) {
    // An index without a deployment leaves m_team as it was. The buttons are gone through all the
    // same, so that the focus shows the team that is really chosen.
    if (index >= 0 && index < DeploymentLogic::GetDeploymentCount()) m_team = index;
    for (int team = 0; team < numberFromTexts("fight_team_max"); ++team) {
        if (engine::Widget* button = m_layout.widget({"queue%dTextButton", team})) button->setFocused(team == m_team);
    }
}

void cPeachGardenNode::openTeamChoice() {
    m_layout.setVisible(kTeamPanel, true);
    // Opening from the fight button puts the choice back to the main deployment, whereas
    // queueButton just toggles the panel and keeps the last choice.
    chooseTeam(DeploymentLogic::getInstance()->getMainIndex());
}

void cPeachGardenNode::fight() {
    m_layout.setVisible(kTeamPanel, false);
    const Deployment* team = DeploymentLogic::getInstance()->getDeploymentByIdx(m_team);
    if (!team) return;
    BattleLoadingLayer* loader = BattleLoadingLayer::create();
    loader->loadBattleDataPeach(g_GetPlayerId(), team->teamId);
    g_AddToRunningScene(loader);
}

// Training

void cPeachGardenNode::onTreeTapped() {
    // While the cool-down runs, a tap leads to the offer to end it and the training page stays out
    // of reach.
    if (garden().GetSecondCD() > 0) {
        g_RequestAfterConfirming(*this, eExspendType::ClearCoolDown, 0,
                                 [](std::string& refusal) { return garden().RequestPeachHookAcc(refusal); });
        return;
    }
    // A page that is still open goes first, so that two children never share the tag by which the
    // page is updated and removed.
    RemovePeachHookNode();
    if (cPeachHookNode* page = cPeachHookNode::Create()) addChild(page, 0, kTrainingPageTag);
}

void cPeachGardenNode::UpdatePeachHookNode() {
    // Does nothing while the training page is closed, so callers need not know whether it is open.
    if (auto* page = childByTag<cPeachHookNode>(kTrainingPageTag)) page->UpdateView();
}

void cPeachGardenNode::RemovePeachHookNode() {
    removeChildByTag(kTrainingPageTag);
}

// Showing

void cPeachGardenNode::UpdatePeachGarden() {
    UpdateCDNum();
    UpdateDefendInfo();
    UpdatePeachFloorInfo();
    UpdatePeachCountInfo();
    UpdatePeachChanllengeCount();
}

void cPeachGardenNode::UpdateCDNum() {
    const int seconds = garden().GetSecondCD();
    const std::string text = g_Text("peach_cding_tip", g_GetStringHMSBySecond(seconds));
    // The text is written even at zero seconds; the label's parent is then hidden, and shown again
    // once there is time to count.
    if (const engine::Widget* label = m_layout.setText("peach_cd_num_Label", text))
        label->parent()->setVisible(seconds > 0);
    m_layout.setNumber("clear_cd_num_Label", garden().GetUseAccCount());
}

void cPeachGardenNode::UpdateDefendInfo() {
    // The fight panel is there while floors are left: 29 of 30 shows it, 30 of 30 hides it.
    m_layout.setVisible("guard_fightPanel", garden().GetFloorChanllenge() < garden().GetFloorCount());
    // The old picture is taken away before the new icon is looked at, so a floor without a usable
    // icon leaves the place empty instead of keeping the previous defender.
    if (const engine::Widget* place = m_layout.widget("cardiconPanel"))
        place->renderer()->removeChildByTag(kDefenderTag);
    if (const uint32_t icon = garden().GetDefendCardIcon(); icon != 0 && icon != kNoCardPicture)
        m_layout.addCentered("cardiconPanel", cCardSprite::Create(icon, eCardForm::Card), 0, kDefenderTag);
}

void cPeachGardenNode::UpdatePeachFloorInfo() {
    m_layout.setText("floornumLabelAtlas",
                     nsCommon::StringFormat("%d/%d", garden().GetFloorChanllenge(), garden().GetFloorCount()));
}

void cPeachGardenNode::UpdatePeachCountInfo() {
    const engine::Widget* place = m_layout.widget("effectpanel");
    if (!place) return;
    // Zero stands for no effect yet. Without this removal each update would start another effect
    // on top of the one that is playing.
    if (m_peachEffect != 0) GetMagicEffectManager()->RemoveMagic(m_peachEffect);
    m_peachEffect = g_PlayEffectAtRunNode(garden().GetPeachCount() != 0 ? "jinyezi" : "jinyeziused", place->renderer());
}

void cPeachGardenNode::UpdatePeachChanllengeCount() {
    const int marks = numberFromTexts("peach_Chanllenge_max");
    // With 5 marks and a count of 2, used is 3: marks 0 to 2 show as used, 3 and 4 as unused. A
    // negative count is taken as 0; a count above the number of marks makes used negative, and the
    // marks stay as they were.
    const int used = marks - std::max(garden().GetChanllengeCount(), 0);
    if (used < 0) return;
    const LayoutBinder panel = m_layout.in("fighttimePanel");
    for (int mark = 0; mark < marks; ++mark) {
        panel.setVisible({"unsed_times%d", mark}, mark < used);
        panel.setVisible({"unused_times%d", mark}, mark >= used);
    }
}
