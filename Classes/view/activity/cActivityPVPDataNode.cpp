/*
 * Draws a contest's countdowns, title and group from the state that cActivityLogic holds, and
 * remembers only which group state it drew last. The group panel has no slot of its own, so this
 * page passes redraws on to it. A timer runs CheckTime, which refreshes the countdowns and calls
 * UpdateView just when the group state has changed.
 */
#include "Classes/view/activity/cActivityPVPDataNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityPVPGroupNode.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/Placement.h"

namespace {

constexpr int kTitleTag = 1;
constexpr float kTitleScale = 0.8f;
constexpr engine::Point kTitlePosition{60, 30};

}  // namespace

bool cActivityPVPDataNode::init() {
    cActivityLogic& logic = *cActivityLogic::getInstance();
    if (!logic.pvpState()) return false;
    m_layout = g_LoadDataPage(*this, "activityPVPpanel.json", logic.pvpState()->activity->activityId);
    m_layout.onTap("fightButton", this, &cActivityPVPDataNode::onFight);
    m_group = cActivityPVPGroupNode::Create();
    engine::Widget* content = m_layout.widget("allinfoPanel");
    if (!m_group || !m_layout.complete()) return false;

    content->addNode(m_group);
    schedule({this, &cActivityPVPDataNode::CheckTime}, 1);
    logic.RequestActivityData();
    // Draws the page for the first time: m_drawnState is still empty and so differs from the
    // state's value, which makes CheckTime go on to UpdateView. The group must exist by now, as
    // UpdateView uses it unchecked.
    CheckTime();
    return m_layout.complete();
}

bool cActivityPVPDataNode::UpdateView() {
    const cActivityPlayerPVP* state = cActivityLogic::getInstance()->pvpState();
    engine::Widget* plate = m_layout.widget("tittlePanel");
    if (!state || !plate) return false;
    m_group->UpdateView();
    showGroupTime(*state);
    // Set after the early return, so a redraw that failed is tried again by the next CheckTime.
    m_drawnState = state->groupState;

    // The old title goes before the test for none, so it does not stay when there is no new one.
    plate->renderer()->removeChildByTag(kTitleTag);
    // There is no title until the group's reply has come.
    if (state->titleIcon == 0) return true;
    Node* title =
        placeIn(plate->renderer(), cCardSprite::Create(state->titleIcon, eCardForm::Title), kTitlePosition, kCenter);
    title->setScale(kTitleScale);
    title->setTag(kTitleTag);
    return true;
}

void cActivityPVPDataNode::CheckTime() {
    const cActivityPlayerPVP* state = cActivityLogic::getInstance()->pvpState();
    if (!state) return;
    showGroupTime(*state);

    const PvPLogic& meeting = *PvPLogic::getInstance();
    m_layout.setText("fighttimeLabel", g_GetStringRelativeTimeHMS_N(meeting.secondsLeft()));
    m_layout.setVisible("fighttimeLabel", meeting.isValid());
    m_layout.setAvailable("fightButton", meeting.isValid());

    if (m_drawnState != state->groupState) UpdateView();
}

void cActivityPVPDataNode::showGroupTime(const cActivityPlayerPVP& state) {
    m_layout.setVisible("teamtimeLabel", state.groupState == eGroupState::InGroup);
    m_layout.setText("teamtimeLabel", g_GetStringRelativeTimeHMS_N(state.groupCountdown));
}

void cActivityPVPDataNode::onFight() {
    // The rivals' reply goes to the view manager, so this page may close before it comes.
    cActivityViewManager::getInstance()->ShowPVPView();
    Close();
}
