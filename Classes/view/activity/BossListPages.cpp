/*
 * Builds three pages about one boss: its challengers, the players who can be called to help, and
 * the rewards by tier. Each init gives up when the logic has no boss for the queue id, then binds
 * its layout and checks that the lookups succeeded. The two list pages keep no boss pointer: their
 * cells look the boss up again by id when the table asks for them. The reward page instead builds
 * its whole content during init and does not consult the boss afterwards.
 */
#include "Classes/view/activity/BossListPages.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/activity/cActivityBoss.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

using namespace nsGlobalGuiFunc;
using engine::Node;
using nsCommon::StringFormat;

namespace {

constexpr int kChallengerRowHeight = 214;
// Five rows of two columns give the help page ten places, with indices 0 to 9. An index without a
// player gets no cell.
constexpr int kHelperRows = 5;
constexpr int kHelperColumns = 2;
constexpr int kHelperRowHeight = 134;
constexpr char kGoodLayout[] = "activitybossrewardcell.json";
constexpr float kGoodHeight = 174;
constexpr float kGoodLeft = 15;
constexpr float kTierTitleHeight = 60;
constexpr float kTierFontSize = 32;

const cActivityBoss* findBoss(int queueId) {
    return cActivityLogic::getInstance()->GetBossByQueueId(queueId);
}

// Null when the boss is gone, so cell callbacks and row taps can still run after it has left the
// list.
const stActivityBossChallenger* findChallenger(int queueId, int row) {
    return findBoss(queueId) ? findBoss(queueId)->GetChallenger(row) : nullptr;
}

Node* createChallengerCell(const stActivityBossChallenger* fighter) {
    if (!fighter) return nullptr;
    const ActivityCell cell("activitybosschallengecell.json", "bosschallengecellPanel");
    g_ShowHead(cell, "iconPanel", fighter->icon);
    cell.setText("playernameLabel", fighter->name);
    cell.setText("recordLabel", g_Text("activity_bossinfo_challenge_ranking", fighter->rank));
    cell.setText("lvLabel", StringFormat("LV.%d", fighter->level));
    cell.setVisible("friendLabel", cActivityLogic::getInstance()->IsActivityFriend(fighter->playerId));
    cell.setNumber("LabelAtlas", fighter->damage);
    const bool best = fighter->grade == eChallengerGrade::Best;
    // Best reads MVP and LastHitter gets the other text. A challenger of another grade is given
    // that text too, but the next call hides the label.
    cell.setText("recordlogoLabel", best ? "MVP" : g_Text("activity_bossinfo_challenge_MVPLow"));
    cell.setVisible("recordlogoLabel", best || fighter->grade == eChallengerGrade::LastHitter);
    return cell.node();
}

Node* createHelperCell(int queueId, int index) {
    const stActivityPlayerBase* helper = findBoss(queueId) ? findBoss(queueId)->GetPlayerForHelp(index) : nullptr;
    if (!helper) return nullptr;
    const ActivityCell cell("activitybossforhelpcell.json", "bossforhelpcellPanel");
    g_ShowHead(cell, "iconPanel", helper->headId);
    cell.setText("nameLabel", helper->name);
    cell.setText("lvLabel", StringFormat("LV.%d", helper->level));
    cell.setVisible("friendLabel", cActivityLogic::getInstance()->IsActivityFriend(helper->playerId));
    return cell.node();
}

}  // namespace

bool cActivityBossChallengerNode::init(int queueId) {
    if (!findBoss(queueId)) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("activitybosschallenge.json")).in("bosschallengePanel");
    layout.onTap("backButton", this, [this] { removeFromParent(); });
    engine::Widget* list = layout.widget("challengePanel");
    // Asked only after the button and the list have been looked up, so that it can report on both,
    // and before list is dereferenced.
    if (!layout.complete()) return false;

    // The row count is fixed here, while each cell reads the challengers as they stand when it is
    // made.
    const auto rows = static_cast<int>(findBoss(queueId)->challengers.size());
    cGameTableView* table = g_AddListGrid(*list, rows, 1, kChallengerRowHeight, [queueId](int row) {
        return createChallengerCell(findChallenger(queueId, row));
    });
    // The row arrives as a void pointer, which rowOf turns back into a number. The challenger is
    // looked up again, because the data may have changed since the cell was drawn.
    table->SetRowClickCallBack([queueId](Node*, void* row) {
        if (const auto* fighter = findChallenger(queueId, cGameTableView::rowOf(row)))
            g_OpenPlayerInfo(fighter->playerId);
    });
    return true;
}

bool cActivityBossForHelpNode::init(int queueId) {
    m_queueId = queueId;
    if (!findBoss(queueId)) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("activitybossforhelp.json")).in("bossforhelpPanel");
    layout.onTap("closeButton", this, &cActivityBossForHelpNode::close);
    layout.onTap("cancelTextButton", this, &cActivityBossForHelpNode::close);
    layout.onTap("sendTextButton", this, &cActivityBossForHelpNode::send);
    engine::Widget* list = layout.widget("infoPanel");
    if (!layout.complete()) return false;
    g_AddListGrid(*list, kHelperRows, kHelperColumns, kHelperRowHeight,
                  [queueId](int index) { return createHelperCell(queueId, index); });
    return true;
}

// The call for help goes out before close(), which takes the page off its parent and may thereby
// destroy it. As close() requests the boss's data, one tap sends two requests, in this order.
void cActivityBossForHelpNode::send() {
    cActivityLogic::getInstance()->RequestBossHelper(m_queueId);
    close();
}

void cActivityBossForHelpNode::close() {
    // The reply brings the boss's own page back.
    cActivityLogic::getInstance()->RequestBossInfoByQueueId(m_queueId);
    removeFromParent();
}

bool cActivityBossRewardNode::init(int queueId) {
    const cActivityBoss* boss = findBoss(queueId);
    if (!boss) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("activitybossreward.json")).in("bossrewardPanel");
    layout.onTap("Button", this, &cActivityBossRewardNode::close);
    engine::Widget* window = layout.widget("rewardScrollView");
    if (!layout.complete()) return false;

    const engine::Size view = window->size();
    Node* stack = GGF_AddLayer(nullptr, {});
    float height = 0;
    // Tiers are stacked upwards from y 0, so they are walked from last to first and the first one
    // ends on top. A node's own height leaves out its title, which is added here. If the last tier
    // has one good and the tier before it two, the last stands at 0 and adds 174 + 60; the other
    // stands at 234 and adds 348 + 60, which makes 642.
    for (auto tier = boss->rewards.rbegin(); tier != boss->rewards.rend(); ++tier) {
        height += placeIn(stack, CreateNode(*tier, view.width), {0, height})->contentSize().height + kTierTitleHeight;
    }
    // The layer was made without a size, because the total height is known only after the loop.
    // The scroll view needs it as the extent of its content.
    stack->setContentSize({view.width, height});
    GGF_AddScrollView(window->renderer(), stack, view, engine::ScrollDirection::Vertical, false);
    return true;
}

/// The node is as tall as its goods, and its title stands on top of it.
Node* cActivityBossRewardNode::CreateNode(const stActivityBossReward& tier, float width) {
    // y starts at the top edge of the goods, where the title goes, and then steps down before each
    // good is placed. Two goods start it at 348 and land at 174 and 0, the first one uppermost. A
    // tier without goods has height 0 and consists of its title.
    float y = kGoodHeight * static_cast<float>(tier.goods.size());
    Node* node = GGF_AddNode(nullptr, {0, 0, width, y});
    GGF_AddImage(node, g_GetUIName("activity/bossinfo/secondtittle.png"), engine::Point{0, y + 4});
    GGF_AddLabel(node, tier.name, kTierFontSize, {255, 255, 255}, engine::Rect{0, y, width, kTierTitleHeight},
                 ::kGameFont);
    for (const stActivityRewardGoods& good : tier.goods) {
        y -= kGoodHeight;
        placeIn(node, CreateCell(good), {kGoodLeft, y});
    }
    return node;
}

// Points go to pointLabel and other goods to numLabel; the unused label is hidden. A kScore count
// is put into a text, a kScoreFactor of 1.5 reads "X 1.50", and a count of 3 of anything else
// reads "X 3".
Node* cActivityBossRewardNode::CreateCell(const stActivityRewardGoods& good) {
    const ActivityCell cell(kGoodLayout, "bosscellPanel");
    const bool isScore = good.type == stActivityRewardGoods::kScore;
    const bool countsPoints = isScore || good.type == stActivityRewardGoods::kScoreFactor;
    g_ShowGood(cell, "iconPanel", good);
    cell.setText("nameLabel", good.name);
    cell.setVisible("numLabel", !countsPoints);
    cell.setVisible("pointLabel", countsPoints);
    if (!countsPoints) {
        cell.setText("numLabel", StringFormat("X %.0f", good.count));
    } else if (engine::LabelWidget* points = cell.label("pointLabel")) {
        points->setText(isScore ? g_Text("activity_bossinfo_reward_score", good.count)
                                : StringFormat("X %0.2f", good.count));
        points->label().enableShadow({2, -2}, 210 / 255.f, 0.5f);
    }
    return cell.node();
}

// The goods cells share one layout, which the reader is told to purge when the page closes.
// removeFromParent comes last, since it may destroy the page.
void cActivityBossRewardNode::close() {
    cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIName(kGoodLayout).c_str());
    removeFromParent();
}
