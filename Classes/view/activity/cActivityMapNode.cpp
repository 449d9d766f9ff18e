/*
 * Shows the current activity on the map: the player's score and rank, the next score award and a
 * timed tip. UpdateView redraws the figures, while a schedule redraws only the tip and its
 * countdown. UpdateInfoView decides whether the panel shows and whether an award is still ahead,
 * and UpdateReward then lays the panel out, folded or open. Taps fold the panel or open the rank
 * and reward pages.
 */
#include "Classes/view/activity/cActivityMapNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityViewManager.h"

namespace {

/// The part that folds away.
constexpr float kAwardHeight = 200;
// Both heights are for the open panel. Folding takes kAwardHeight off them: 337 becomes 137 and
// 257 becomes 57.
constexpr float kPointsY = 337;
constexpr float kRankY = 257;

void openPage(eActivitySlot slot) {
    cActivityViewManager& pages = *cActivityViewManager::getInstance();
    pages.AddNodeToScene(pages.GetActivityNode(slot, cActivityLogic::getInstance()->GetCurrentActivity()));
}

}  // namespace

bool cActivityMapNode::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("mapinfoshow.json")).in("mapbackPanel");
    m_info = m_layout.widget("infoshowPanel");
    m_layout.onTap("clikPanel", this, &cActivityMapNode::ShowRewardCallback);
    m_layout.onTap("clickPanel", this, &cActivityMapNode::ShowActivityRank);
    m_layout.onTap("iconPanel", this, &cActivityMapNode::ShowActivityReward);
    // m_info is dereferenced next, so a missing widget has to end init here. The second check at
    // the end also covers lookups made by the updates.
    if (!m_layout.complete()) return false;
    // Taken before anything is folded. UpdateReward alters m_info but works from this box, so
    // repeated folding does not add up.
    m_expandedBox = {m_info->position(), m_info->size()};

    schedule({this, &cActivityMapNode::UpdateMessage}, 1);
    if (const cActivity* activity = cActivityLogic::getInstance()->GetCurrentActivity()) {
        cActivityLogic::getInstance()->RequestActivityScoreReward(activity->activityId);
    }
    UpdateView();
    UpdateMessage();
    return m_layout.complete();
}

bool cActivityMapNode::UpdateView() {
    m_layout.root()->setVisible(cActivityViewManager::getInstance()->IsActivityInfoValid());
    UpdateInfoView();
    return true;
}

void cActivityMapNode::UpdateInfoView() {
    const cActivityBig* activity = cActivityLogic::getInstance()->GetCurrentActivity();
    // Null without an activity, while it is not running, or when it names no award. The panel is
    // then hidden and m_allAwardsReached keeps its old value.
    const stActivityScoreAward* next = activity && activity->isRunning() ? activity->GetPlayerNextAward() : nullptr;
    m_info->setVisible(next != nullptr);
    if (!next) return;

    m_layout.setNumber("numLabel", activity->playerScore);
    m_layout.setNumber("num2Label", activity->playerRank);
    // An award whose score is already reached means that none is ahead. With 500 needed and 320
    // scored, num3Label shows 180.
    m_allAwardsReached = activity->playerScore >= next->score;
    m_layout.setVisible("num3Label", !m_allAwardsReached);
    if (m_allAwardsReached) {
        g_ClearPicture(m_layout, "iconPanel");
    } else {
        g_ShowGood(m_layout, "iconPanel", *next);
        m_layout.setNumber("num3Label", int64_t{next->score} - activity->playerScore);
    }
    UpdateReward();
}

void cActivityMapNode::UpdateReward() {
    // The height shrinks by as much as the origin rises, so the top edge stays put: a panel at y
    // 100 and 300 high folds to y 300 and 100 high, with its top at 400 both times.
    const float folded = m_expanded ? 0 : kAwardHeight;
    m_info->setSize({m_expandedBox.size.width, m_expandedBox.size.height - folded});
    m_info->setPosition({m_expandedBox.origin.x, m_expandedBox.origin.y + folded});
    m_layout.setVisible("nextrewardPanel", m_expanded && !m_allAwardsReached);
    m_layout.setVisible("topTextArea", m_expanded && m_allAwardsReached);
    if (engine::Widget* arrow = m_layout.widget("arrowButton")) arrow->setRotation(m_expanded ? 270 : 90);
    if (engine::Widget* points = m_layout.widget("pointPanel")) points->setPosition({0, kPointsY - folded});
    if (engine::Widget* rank = m_layout.widget("rankPanel")) rank->setPosition({0, kRankY - folded});
}

void cActivityMapNode::UpdateMessage() {
    const stActivityTimeMessage* timed = cActivityLogic::getInstance()->timedMessage();
    const bool active = timed && timed->active;
    m_layout.setVisible("tipshowPanel", active);
    if (!active) return;
    m_layout.setText("tipLabel", timed->message);
    // The message holds a point in server time, so the time left is its distance from now. It is
    // widened first, so the subtraction is done in 64 bits.
    m_layout.setText("timeLabel", g_GetStringRelativeTimeHMS_N(int64_t{timed->time} - g_GetServerTime()));
}

void cActivityMapNode::ShowRewardCallback() {
    m_expanded = !m_expanded;
    UpdateReward();
}

void cActivityMapNode::ShowActivityRank() {
    openPage(eActivitySlot::Rank);
}

void cActivityMapNode::ShowActivityReward() {
    openPage(eActivitySlot::ScoreReward);
}
