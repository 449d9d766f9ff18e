/*
 * Shows the luck ranks held by cArenaLogic as a table of two columns, rank and reward. init builds
 * the table, asks for the list and calls Update at once, which shows whatever is already held.
 * cArenaNode::UpdateView calls Update again while the popup exists.
 */
#include "Classes/view/arena/cArenaLuckRankNode.h"

#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/util/Paths.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

using namespace nsGlobalGuiFunc;

namespace {

enum Column { kRankColumn, kRewardColumn, kColumnCount };

constexpr int kVisibleRows = 8;
constexpr int kFontSize = 26;

}  // namespace

bool cArenaLuckRankNode::init() {
    const auto layout = LayoutBinder(*this, g_GetUIName("arena_luck_rank.json")).in("luck_rank_Panel");
    layout.onTap("close_Button", this, [this] { removeFromParent(); });
    const engine::Widget* panel = layout.widget("luck_rank_reward_info_Panel");
    // The panel is used from here on, so an incomplete layout has to stop init first.
    if (!layout.complete()) return false;

    const engine::Size size = panel->size();
    m_table = GGF_AddGameTableView(panel->renderer(), {{}, size}, 0, kColumnCount, kVisibleRows);
    // One empty head serves both columns. The division is between integers: a panel 601 wide gives
    // 300 for each column.
    const auto head = GGF_GetTableHeadFromLabel("", static_cast<int>(size.width) / kColumnCount, engine::colors::kWhite,
                                                kFontSize, engine::HorizontalAlign::Center);
    for (int column = 0; column < kColumnCount; ++column) m_table->SetTableHeadData(column, head);
    m_table->setRowHeight(static_cast<int>(size.height) / kVisibleRows);
    m_table->CommitData();

    cArenaLogic::getInstance()->RequestLuckRank(/*force=*/false);
    Update();
    return true;
}

void cArenaLuckRankNode::Update() {
    const cArenaLogic& arena = *cArenaLogic::getInstance();
    // The table is resized before it is filled, so that its rows match the list, even when that
    // has become shorter or empty.
    m_table->ResizeRowCount(arena.luckRankCount());
    for (int row = 0; row < arena.luckRankCount(); ++row) {
        const tagArenaLuckRank& luck = *arena.GetLuckRankData(row);
        m_table->SetTableData(row, kRankColumn, GGF_GetTableElementFromLabel(std::to_string(luck.rank)));
        m_table->SetTableData(row, kRewardColumn, GGF_GetTableElementFromLabel(std::to_string(luck.luckReward)));
    }
    m_table->UpdateTableRow(0, arena.luckRankCount());
}
