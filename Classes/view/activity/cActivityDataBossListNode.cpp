/*
 * Fills a one-column table with bosses and calls for help, and keeps the boss rows current. The
 * list takes its row count from the boss state, and each row node finds out from its number which
 * of the two kinds it shows. Refilling the table follows changes in the number of rows, while a
 * boss row redraws its own health and time on a schedule.
 */
#include "Classes/view/activity/cActivityDataBossListNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"

namespace {

// With rows 130 high, a height of 525 shows four full rows and a sliver of a fifth.
constexpr engine::Size kListSize{458, 525};
constexpr engine::Size kRowSize{460, 130};

}  // namespace

bool cActivityDataBossListNode::init() {
    m_table = cGameTableView::CreateByUserDefine(
        this, {{}, kListSize}, static_cast<int>(kRowSize.height), 0, 1,
        [](int row, int, void*) { return cActivityDataBossSimpleNode::Create(row); });
    m_table->SetSelectedBK(g_GetUICommonName("cloudlayer.png"), false);
    m_table->SetRowClickCallBack(
        [](Node*, void* row) { cActivityLogic::getInstance()->RequestBossInfo(cGameTableView::rowOf(row)); });
    return UpdateView();
}

// Without a boss state the table is left alone and the result is false, which also makes init
// fail.
bool cActivityDataBossListNode::UpdateView() {
    const cActivityPlayerBoss* state = cActivityLogic::getInstance()->bossState();
    if (state) g_RefillListGrid(*m_table, state->rowCount());
    return state != nullptr;
}

bool cActivityDataBossSimpleNode::init(int row) {
    cActivityPlayerBoss* state = cActivityLogic::getInstance()->bossState();
    if (!state) return false;
    setContentSize(kRowSize);

    // The call for help is tried first, and GetBossInfo is asked only if the row holds none. A row
    // that is neither, or whose layout gives no node, ends up without a child, and init then
    // fails.
    if (const stActivityBossRequest* call = state->requestInRow(row)) {
        const ActivityCell cell("activitybosshelpcell.json", "bosshelpPanel");
        g_ShowHead(cell, "playericonPanel", call->icon);
        cell.setText("nameLabel", call->name);
        cell.setVisible("freindfindLabel", state->IsActivitFriend(call->playerId));
        if (cell.node()) addChild(cell.node());
    } else if (const cActivityBoss* boss = state->GetBossInfo(row)) {
        const ActivityCell cell("activitybosscell.json", "bossPanel");
        const eBossFinder finder = state->GetBossFoundType(boss->queueId);
        g_ShowHead(cell, "bossicon", boss->icon);
        cell.setText("bossnameLabel", boss->name);
        cell.setNumber("lvnumLabel", boss->level);
        cell.setVisible("friendfindLabel", finder == eBossFinder::Friend);
        cell.setVisible("youfindLabel", finder == eBossFinder::Player);
        // UpdateLabel works through m_layout and m_queueId, so both are set before it is called or
        // scheduled. Rows with a call for help leave them at their defaults and schedule nothing.
        m_layout = cell;
        m_queueId = boss->queueId;
        UpdateLabel();
        schedule({this, &cActivityDataBossSimpleNode::UpdateLabel}, 1);
        if (cell.node()) addChild(cell.node());
    }
    return childCount() > 0;
}

// Once the boss is gone, the row stays as last drawn. For a killed boss the bars are hidden after
// g_ShowBossHealth, which works on the same two bars, so that hiding them has the last word.
void cActivityDataBossSimpleNode::UpdateLabel() {
    const cActivityBoss* boss = cActivityLogic::getInstance()->GetBossByQueueId(m_queueId);
    if (!boss) return;
    g_ShowBossHealth(m_layout, "redLoadingBar", "greenLoadingBar", boss->GetBossBloodPercent());
    if (boss->status == eBossStatus::Alive)
        m_layout.setText("resultLabel", g_GetStringRelativeTimeHMS_N(boss->fleeTime));
    if (boss->status == eBossStatus::Fled) m_layout.setText("resultLabel", g_Text("activity_bossinfo_Label_Run"));
    if (boss->status != eBossStatus::Killed) return;
    m_layout.setText("resultLabel", g_Text("activity_bossinfo_Label_Success"));
    m_layout.setVisible("redLoadingBar", false);
    m_layout.setVisible("greenLoadingBar", false);
}
