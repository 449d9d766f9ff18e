/*
 * Shows a grid of sample prizes as a tutorial step and moves the tutorial on when its button is
 * tapped. While it is open, the shared viewShowing flag of cNewbieGuideLogic is set.
 */
#include "Classes/view/guide/cNewbieGuideGoldBox.h"

#include <array>

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/view/cGameTableView.h"

using namespace nsGlobalGuiFunc;

namespace {

constexpr std::array kPrizes{32, 15, 17, 18, 20, 22};
constexpr int kColumns = 3;
// Rounds up, so that a last row that is only partly filled still counts: 6 prizes give 2 rows, 7
// would give 3.
constexpr int kRows = (kPrizes.size() + kColumns - 1) / kColumns;

void addPrizes(engine::Widget& panel) {
    const engine::Size size = panel.size();
    cGameTableView* grid = GGF_AddGameTableView(panel.renderer(), panel.bounds(), kRows, kColumns, kRows);
    grid->setRowHeight(static_cast<int>(size.height) / kRows);
    for (int column = 0; column < kColumns; ++column) {
        grid->SetTableHeadData(column, GGF_GetTableHeadFromNode("title", static_cast<int>(size.width) / kColumns));
    }
    for (int index = 0; index < std::ssize(kPrizes); ++index) {
        auto* picture = cCardSprite::Create(kPrizes[index], eCardForm::SmallTreasure, eCardBGForm::Normal);
        // Fills row by row: index 4 lands in row 1, column 1.
        grid->SetTableData(index / kColumns, index % kColumns, GGF_GetTableElementFromNode(picture));
    }
    grid->CommitData();
}

}  // namespace

bool cNewbieGuideGoldBox::init() {
    const auto layout = LayoutBinder(*this, g_GetUIName("mystery_box.json")).in("mystery_box_Panel");
    layout.onTap("Sure_TextBtn", this, &cNewbieGuideGoldBox::onClose);
    engine::Widget* prizes = layout.widget("mystery_award_panel");
    if (!layout.complete()) return false;
    addPrizes(*prizes);
    // Set only after the layout check, so that a failed init does not leave the flag on.
    cNewbieGuideLogic::getInstance()->viewShowing = true;
    return true;
}

void cNewbieGuideGoldBox::onClose() {
    cNewbieGuideLogic& logic = *cNewbieGuideLogic::getInstance();
    // Cleared before the next step starts, since that step may set it again for a view of its own.
    // The removal comes last because parent() is needed until then.
    logic.viewShowing = false;
    logic.ShowNextStep(parent());
    removeFromParent();
}
