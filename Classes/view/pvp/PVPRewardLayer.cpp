/*
 * Lists the awards for PvP wins in a table whose rows come from PvPLogic. init makes the table
 * before it asks for the awards, because rewardDataArrived dereferences m_table to set the row
 * count. Each cell then reads its award by row.
 */
#include "Classes/view/pvp/PVPRewardLayer.h"

#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"

using nsCommon::StringFormat;

namespace {

constexpr int kRowHeight = 184;

engine::Node* makeCell(int row) {
    const stPVPRewardGoods* award = recordAt(PvPLogic::getInstance()->scoreAwards(), row);
    if (!award) return nullptr;
    const ActivityCell cell("pointrewardcell.json", "basemapPanel");
    g_ShowGood(cell, "cionPanel", *award);
    cell.setText("nameLabel", award->name);
    // The count is a floating-point value printed without decimals, so 1500 shows as "X 1500".
    cell.setText("numLabel", StringFormat("X %.0f", award->count));
    // The wins take the place of two lines.
    engine::Widget* wins = cell.setText("neednumLabel", StringFormat("%i %s", award->winNum, g_Text("pvp_win_times")));
    // The other line is hidden below, so the wins move to the middle of their parent to fill the
    // space.
    if (wins) wins->setPosition(wins->parent()->bounds().center());
    cell.setVisible("Label", false);
    return cell.node();
}

}  // namespace

bool PVPRewardLayer::init() {
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("pointreward.json")).in("basemapPanel");
    layout.onTap("homeButton", this, [this] { removeFromParent(); });
    layout.setVisible("mypointPanel", false);
    engine::Widget* list = layout.widget("rewardshowPanel");
    if (!layout.complete()) return false;

    m_table = g_AddListGrid(*list, 0, 1, kRowHeight, makeCell);
    PvPLogic::getInstance()->loadScoreAward({this, &PVPRewardLayer::rewardDataArrived});
    return true;
}

void PVPRewardLayer::rewardDataArrived() {
    g_RefillListGrid(*m_table, static_cast<int>(PvPLogic::getInstance()->scoreAwards().size()));
}
