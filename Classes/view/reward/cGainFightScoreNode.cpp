/*
 * Builds the popup that breaks a fight's score into rows. init refuses a null score, a missing
 * tower state or an unknown mode, then calls addRows, which adds the rows for the mode and returns
 * the total for the label. AddLabel keeps the place of the next row in m_nextRowY, so the rows
 * appear in the order of the calls. Both buttons end in cGainNode::onSure.
 */
#include "Classes/view/reward/cGainFightScoreNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/activity/cActivityPlayerTower.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using namespace nsGlobalGuiFunc;

namespace {

constexpr float kRowLeft = 50;
constexpr float kRowWidth = 540;
constexpr float kFirstRowExtraHeight = 10;
constexpr float kGapBelowFirstRow = 20;
constexpr float kFontSize = 28;
constexpr engine::Color3 kNameColor{255, 255, 255};
constexpr engine::Color3 kValueColor{255, 207, 69};

std::string points(int score) {
    return g_Text("activity_reward_NeedScore", score);
}

}  // namespace

bool cGainFightScoreNode::init(Json score, int mode) {
    const cActivityPlayerTower* state = cActivityLogic::getInstance()->towerState();
    // addRows treats whatever is neither kMapFight nor kBossFight as a boss kill, so an unknown
    // mode has to be stopped here.
    if (score.isNull() || !state || !knowsMode(mode)) return false;

    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("activityGetpoint.json")).in("underPanel");
    // addRows runs while the argument is evaluated, so this line also puts the rows on the popup.
    layout.setText("numLabel2", points(addRows(score, mode)));
    layout.setText("infoLabel", g_Text("activity_playerData_sharescorePercent", state->friendRate));
    layout.onTap("confirmButton", this, &cGainFightScoreNode::onSure);
    layout.onTap("closeButton", this, &cGainFightScoreNode::onSure);
    return layout.complete();
}

int cGainFightScoreNode::addRows(Json score, int mode) {
    if (mode == kMapFight) {
        int total = score["killScore"].integer();
        // At this point total is the kill score alone; the catch score goes into it after both
        // rows are written.
        AddLabel(g_Text("activity_reward_killScore"), points(total));
        AddLabel(g_Text("activity_reward_catchScore"), points(score["catchScore"].integer()));
        addAmount(total, score["catchScore"].integer());
        return total;
    }
    if (mode == kBossFight) {
        AddLabel(g_Text("activity_scoreReward_LabelBossFight"), points(score["score"].integer()));
        return score["score"].integer();
    }
    AddLabel(g_Text("activity_scoreReward_LabelBossSuccess"),
             g_Text("activity_playerData_score", score["initScore"].integer()));
    // The rows stand one under another on a page that does not scroll.
    constexpr std::size_t kMostBonuses = 8;
    // Eight bonuses after the opening row make nine rows, the last at 630 - 7 * 50 = 280. A bonus
    // that is neither a score nor a factor gets no row.
    for (const auto& bonus : loadCarryingOver<stActivityRewardGoods>(score["score"], kMostBonuses, "score bonuses")) {
        if (bonus.type == stActivityRewardGoods::kScore) {
            AddLabel(bonus.name, g_Text("activity_bossinfo_reward_score", bonus.count));
        } else if (bonus.type == stActivityRewardGoods::kScoreFactor) {
            // A factor of 1.5 reads "X1.50".
            AddLabel(bonus.name, nsCommon::StringFormat("X%0.2f", bonus.count));
        }
    }
    // The total is read from the data, not summed from the rows above.
    return score["sumScore"].integer();
}

void cGainFightScoreNode::AddLabel(const std::string& left, const std::string& right) {
    // Must be read before m_nextRowY moves. The first row is 60 high at 700; the second is 50 high
    // at 630, so its top at 680 leaves the gap of 20; the third follows at 580 without a gap.
    const bool first = m_nextRowY == c_nFisrtPos;
    const float height = c_nLableHeight + (first ? kFirstRowExtraHeight : 0);
    Node* row = GGF_AddNode(this, {kRowLeft, m_nextRowY, kRowWidth, height});
    m_nextRowY -= c_nLableHeight + (first ? kGapBelowFirstRow : 0);

    GGF_Add9Image(row, g_GetUICommonName("DemarcationBackground.png"), {{}, row->contentSize()});
    GGF_AddLabel(row, left, kFontSize, kNameColor, engine::Rect{70, 0, 300, c_nLableHeight}, ::kGameFont)
        ->setHorizontalAlign(engine::HorizontalAlign::Left);
    GGF_AddLabel(row, right, kFontSize, kValueColor, engine::Rect{300, 0, 200, c_nLableHeight}, ::kGameFont)
        ->setHorizontalAlign(engine::HorizontalAlign::Right);
}
