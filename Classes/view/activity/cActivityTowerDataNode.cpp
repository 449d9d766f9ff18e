/*
 * Builds the window of a tower activity, puts the friends panel into it and redraws both from the
 * tower state, showing the hint while the share score is not 0.
 */
#include "Classes/view/activity/cActivityTowerDataNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityPlayerTower.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityDataFriendNode.h"

bool cActivityTowerDataNode::init() {
    cActivityLogic& logic = *cActivityLogic::getInstance();
    if (!logic.towerState()) return false;
    m_layout = g_LoadDataPage(*this, "undercity.json", logic.towerState()->activity->activityId);
    m_friends = cActivityDataFriendNode::Create();
    engine::Widget* content = m_layout.widget("allinfoPanel");
    if (!m_friends || !m_layout.complete()) return false;

    content->addNode(m_friends);
    logic.RequestActivityData();
    return UpdateView();
}

bool cActivityTowerDataNode::UpdateView() {
    // Must come first: towerState is dereferenced below without a check, so a failed redraw of the
    // panel has to end the method here.
    if (!m_friends->UpdateView()) return false;
    m_layout.setVisible("hint", cActivityLogic::getInstance()->towerState()->shareScore != 0);
    return true;
}
