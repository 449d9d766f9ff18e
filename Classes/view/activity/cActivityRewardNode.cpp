/*
 * Lists the score awards of one activity and tells for each whether the player's score reaches it.
 * Init lays out the window, asks the logic for the awards and draws what is held so far;
 * UpdateView refills the table from the records. Rows read the activity anew by its id, so a row
 * made later uses the score of that moment.
 */
#include "Classes/view/activity/cActivityRewardNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"

namespace {

constexpr int kRowHeight = 184;

}  // namespace

bool cActivityRewardNode::init(int activityId) {
    m_activityId = activityId;
    const cActivityBig* activity = cActivityLogic::getInstance()->GetScoredActivity(activityId);
    if (!activity) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("pointreward.json")).in("basemapPanel");
    layout.onTap("homeButton", this, &cActivityRewardNode::Close);
    layout.setNumber("pointnum", activity->playerScore);
    engine::Widget* list = layout.widget("rewardshowPanel");
    if (!layout.complete()) return false;

    m_table = g_AddListGrid(*list, 0, 1, kRowHeight, [this](int row) { return CreateActivityRewardNode(row); });
    cActivityLogic::getInstance()->RequestActivityScoreReward(activityId);
    return UpdateView();
}

bool cActivityRewardNode::UpdateView() {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetScoredActivity(m_activityId);
    if (!activity) return false;
    g_RefillListGrid(*m_table, activity->GetScoreAwardCount());
    // Comes after the refill, since the index counts in the new list.
    m_table->ScrollToRow(activity->GetCurrentScoreRewardIndex());
    return true;
}

engine::Node* cActivityRewardNode::CreateActivityRewardNode(int row) const {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetScoredActivity(m_activityId);
    const stActivityScoreAward* award = activity ? activity->GetScordAward(row) : nullptr;
    // The activity may be gone or the row may have no award; no cell is made then.
    if (!award) return nullptr;

    const ActivityCell cell("pointrewardcell.json", "basemapPanel");
    g_ShowGood(cell, "cionPanel", *award);
    cell.setText("nameLabel", award->name);
    cell.setText("numLabel", nsCommon::StringFormat("X %.0f", award->count));
    cell.setText("neednumLabel", g_Text("activity_reward_NeedScore", award->score));
    // Widened before the subtraction so that it cannot overflow an int. An award at 500 with a
    // score of 320 leaves 180 missing; from 500 on nothing is missing and the other text is used.
    const int64_t missing = int64_t{award->score} - activity->playerScore;
    cell.setText("Label",
                 missing > 0 ? g_Text("activity_reward_NeedNotEnough", missing) : g_Text("activity_reward_Needed"));
    return cell.node();
}
