/*
 * Puts a boss list and a friend list on one data page and shows one of them at a time. init builds
 * both tabs up front, selects the bosses, requests activity data and then fills the tabs through
 * UpdateView. Switching changes only visibility, so the hidden tab is refreshed along with the
 * shown one.
 */
#include "Classes/view/activity/cActivityBossDataNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityDataBossListNode.h"
#include "Classes/view/activity/cActivityDataFriendNode.h"

namespace {

constexpr float kMarkerX = 470;
constexpr float kTabPitch = 130;

}  // namespace

bool cActivityBossDataNode::init() {
    cActivityLogic& logic = *cActivityLogic::getInstance();
    if (!logic.bossState()) return false;
    m_layout = g_LoadDataPage(*this, "activityBoss.json", logic.bossState()->activity->activityId);
    m_layout.onTap(
        "bossButton", this, [this] { switchTo(kBosses); }, kBosses);
    m_layout.onTap(
        "friendButton", this, [this] { switchTo(kFriends); }, kFriends);
    m_tabs = {cActivityDataBossListNode::Create(), cActivityDataFriendNode::Create()};
    engine::Widget* content = m_layout.widget("allinfoPanel");
    if (!m_tabs[kBosses] || !m_tabs[kFriends] || !m_layout.complete()) return false;

    // From here on both tabs exist, which switchTo and UpdateView rely on: they use m_tabs without
    // a null test.
    for (cActivityNode* tab : m_tabs) content->addNode(tab);
    switchTo(kBosses);
    logic.RequestActivityData();
    return UpdateView();
}

bool cActivityBossDataNode::UpdateView() {
    setVisible(true);
    const cActivityPlayerTower* state = cActivityLogic::getInstance()->towerState();
    if (!state) return false;
    for (cActivityNode* tab : m_tabs) tab->UpdateView();
    m_layout.setVisible("hint", state->shareScore != 0);
    return true;
}

// The marker goes to the middle of the tab's step of 130: y 65 for kBosses and 195 for kFriends.
void cActivityBossDataNode::switchTo(Tab tab) {
    for (cActivityNode* page : m_tabs) page->setVisible(page == m_tabs[tab]);
    if (engine::Widget* marker = m_layout.widget("pointto")) {
        marker->setPosition({kMarkerX, (static_cast<float>(tab) + 0.5f) * kTabPitch});
    }
}
