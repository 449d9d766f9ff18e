/*
 * Shows one of two rankings of a scored activity, with a button that switches between them. Init
 * builds the table before it asks for the ranking, then draws what the logic already holds.
 * UpdateView refills the table from the records as they stand. Rows and clicks both turn a row
 * into a player through playerInRow, which reads those records anew.
 */
#include "Classes/view/activity/cActivityRankNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"

namespace {

constexpr int kRowHeight = 184;

}  // namespace

bool cActivityRankNode::init(int activityId) {
    // Set first, as UpdateView and the rows find the activity by it.
    m_activityId = activityId;
    if (!cActivityLogic::getInstance()->GetScoredActivity(activityId)) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("activityrank.json")).in("basemapPanel");
    m_layout.onTap("homeButton", this, &cActivityRankNode::Close);
    m_layout.onTap("ranktButton", this, &cActivityRankNode::MyRanking);
    engine::Widget* list = m_layout.widget("rewardshowPanel");
    if (!m_layout.complete()) return false;

    m_table =
        g_AddListGrid(*list, 0, 1, kRowHeight, [this](int row) { return CreateActivityPlayerNode(playerInRow(row)); });
    m_table->SetRowClickCallBack({this, &cActivityRankNode::ClickPlayer});
    cActivityLogic::getInstance()->RefleshActivityRank(activityId);
    return UpdateView();
}

bool cActivityRankNode::UpdateView() {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetScoredActivity(m_activityId);
    if (!activity) return false;
    m_layout.setVisible("yourrankLabelBMFont", !m_showingMine);
    m_layout.setVisible("bestLabelBMFont", m_showingMine);
    // At rank 0 the switch between the lists is not offered.
    m_layout.setAvailable("ranktButton", activity->playerRank != 0);
    g_RefillListGrid(*m_table, m_showingMine ? activity->GetMyRankCount() : activity->GetRankCount());
    return true;
}

// Null when the activity is gone; both users of the result check for it.
const stActivityPlayer* cActivityRankNode::playerInRow(int row) const {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetScoredActivity(m_activityId);
    if (!activity) return nullptr;
    return m_showingMine ? activity->GetMyRanking(row) : activity->GetRanking(row);
}

engine::Node* cActivityRankNode::CreateActivityPlayerNode(const stActivityPlayer* player) {
    if (!player) return nullptr;
    return g_CreateRankCell(*player, player->rank, g_Text("activity_rank_score", player->score));
}

void cActivityRankNode::MyRanking() {
    // The switch comes before the request, so a redraw that follows from it already reads the
    // other list. Nothing is redrawn here.
    m_showingMine = !m_showingMine;
    if (m_showingMine) {
        cActivityLogic::getInstance()->RefleshMyActivityRank(m_activityId);
    } else {
        cActivityLogic::getInstance()->RefleshActivityRank(m_activityId);
    }
}

void cActivityRankNode::ClickPlayer(engine::Node*, void* row) {
    // rowOf turns the callback's pointer back into a row index; a row with no player opens
    // nothing.
    if (const stActivityPlayer* player = playerInRow(cGameTableView::rowOf(row))) g_OpenPlayerInfo(player->playerId);
}
