/*
 * Lists the activity friends and lets the player collect the score they have shared. The row count
 * comes from friendRows, and a row for which the state has no friend becomes a free place with a
 * button to find one. UpdateView refills the table and sets the score text and its button
 * together, so that both follow the same shareScore.
 */
#include "Classes/view/activity/cActivityDataFriendNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityPlayerTower.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/common/ListGrid.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"

namespace {

constexpr engine::Size kRowSize{460, 130};

}  // namespace

bool cActivityDataFriendNode::init() {
    if (!cActivityLogic::getInstance()->towerState()) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("activityfriendcell.json")).in("friendPanel");
    m_layout.onTap("getButton", this, &cActivityDataFriendNode::onReceiveScore);
    engine::Widget* list = m_layout.widget("friendinfoPanel");
    if (!m_layout.complete()) return false;
    // The table starts with 0 rows because createRow hands m_table to its buttons, and m_table is
    // set only when this call returns. UpdateView then brings in the real count.
    m_table = g_AddListGrid(*list, 0, 1, static_cast<int>(kRowSize.height), [this](int row) { return createRow(row); });
    return UpdateView();
}

bool cActivityDataFriendNode::UpdateView() {
    const cActivityPlayerTower* state = cActivityLogic::getInstance()->towerState();
    if (!state) return false;
    g_RefillListGrid(*m_table, state->friendRows);
    m_layout.setText("pointLabel", g_Text("activity_playerData_score", state->shareScore));
    m_layout.setAvailable("getButton", state->shareScore != 0);
    return true;
}

// The state is looked up and tested again for each row, since the table may call back later than
// the check in UpdateView.
engine::Node* cActivityDataFriendNode::createRow(int row) {
    const cActivityPlayerTower* state = cActivityLogic::getInstance()->towerState();
    if (!state) return nullptr;
    if (const stActivityFriend* mate = state->GetActivityFriend(row)) {
        const ActivityCell cell("undercitycell.json", "friendPanel");
        g_ShowHead(cell, "iconPanel", mate->headId);
        cell.setText("nameLabel", mate->name);
        cell.setText("rankLabel", g_Text("activity_rank_ranking", mate->rank));
        cell.setText("pointLabel", g_Text("activity_rank_score", mate->score));
        cell.setText("shareLabel", g_Text("activity_playerData_sharescore", mate->shareScore));
        return cell.node();
    }

    Node* freePlace = Node::create();
    freePlace->setContentSize(kRowSize);
    KxControlButtonEx* button =
        g_AddTextButton(freePlace, g_Text("MNameFindPage_titleLabel"), {}, TextButtonStyle::Bright);
    centerIn(*button, {{}, kRowSize});
    // The button lies inside the scrolling table, so it is given the table as its clip node.
    button->SetClipNode(m_table);
    button->addListener(engine::ControlEvent::TouchUpInside, {this, &cActivityDataFriendNode::onFind});
    return freePlace;
}

// A tap during a running text effect is dropped, not queued, so the player has to tap again.
void cActivityDataFriendNode::onReceiveScore() {
    if (!cActivityViewManager::getInstance()->isTextEffectRunning())
        cActivityLogic::getInstance()->RequestGetShareScore();
}

void cActivityDataFriendNode::onFind() {
    g_FindActivityFriend();
}
