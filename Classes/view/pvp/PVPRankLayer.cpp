/*
 * Shows the PvP ranking as a list whose rows come from PvPLogic. init binds the layout and makes
 * the table before it asks for the ranking, because rankingDataArrived dereferences m_table to set
 * the row count. Cells and taps both look their player up by row in PvPLogic's list, so the page
 * keeps no copy of it.
 */
#include "Classes/view/pvp/PVPRankLayer.h"

#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/common/ListGrid.h"

namespace {

constexpr int kRowHeight = 184;

// Both callers test for null: a row without a record gets no cell, and a tap on it does nothing.
const stPVPRankPlayer* playerInRow(int row) {
    return recordAt(PvPLogic::getInstance()->ranking(), row);
}

engine::Node* makeCell(int row) {
    const stPVPRankPlayer* player = playerInRow(row);
    if (!player) return nullptr;
    return g_CreateRankCell(*player, player->rank,
                            nsCommon::StringFormat("%i %s", player->winCount, g_Text("pvp_win_times")));
}

void openPlayerOfRow(engine::Node*, void* row) {
    if (const stPVPRankPlayer* player = playerInRow(cGameTableView::rowOf(row))) g_OpenPlayerInfo(player->playerId);
}

}  // namespace

bool PVPRankLayer::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("activityrank.json")).in("basemapPanel");
    m_layout.setText("tittleLabel", g_Text("pvp_rank_title"));
    m_layout.onTap("homeButton", this, [this] { removeFromParent(); });
    m_layout.onTap("ranktButton", this, &PVPRankLayer::jump);
    m_layout.setVisible("bestLabelBMFont", false);
    engine::Widget* list = m_layout.widget("rewardshowPanel");
    if (!m_layout.complete()) return false;

    m_table = g_AddListGrid(*list, 0, 1, kRowHeight, makeCell);
    m_table->SetRowClickCallBack({this, [](Node* table, void* row) { openPlayerOfRow(table, row); }});
    PvPLogic::getInstance()->loadRankPlayer({this, &PVPRankLayer::rankingDataArrived});
    return true;
}

void PVPRankLayer::rankingDataArrived() {
    const PvPLogic& pvp = *PvPLogic::getInstance();
    g_RefillListGrid(*m_table, static_cast<int>(pvp.ranking().size()));
    // Position 0 is the first row, so only a negative one, for a player who is not in the list,
    // turns the button off.
    m_layout.setAvailable("ranktButton", pvp.posInRankList() >= 0);
}

void PVPRankLayer::jump() {
    m_atOwnRow = !m_atOwnRow;
    // The flag starts false, so the first tap goes to the player's own row and the second to row
    // 0.
    const int row = m_atOwnRow ? PvPLogic::getInstance()->posInRankList() : 0;
    if (row < 0) return;
    // The last rows cannot be brought to the top: for them, the list stays at its end.
    KxTableViewEx& list = *m_table->table();
    // Content that fits in the view has nowhere to scroll, so its offset is left alone.
    if (list.container()->contentSize().height > list.viewSize().height) list.setContentOffset({});
    m_table->ScrollToRow(row);
}
