/*
 * Fills the widgets that activity pages share: pictures, boss health bars and ranking rows.
 * Pictures are placed under one tag inside their panel, so showing a new one replaces the old, and
 * clearing works for heads and goods alike. Cells and pages are reached through a `LayoutBinder`,
 * which looks widgets up by name.
 */
#include "Classes/view/activity/ActivityWidgets.h"

#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/builder/Placement.h"

namespace {

constexpr int kPictureTag = 1;
constexpr int kLowHealthPercent = 30;

void showPicture(engine::Widget* panel, int icon, eCardForm form, eCardBGForm background) {
    if (!panel) return;
    // The old picture goes first, so a panel can be filled again without stacking pictures. If no
    // new one can be made, the panel stays empty.
    panel->renderer()->removeChildByTag(kPictureTag);
    if (auto* picture = placeIn(panel->renderer(), cCardSprite::Create(icon, form, background), {})) {
        picture->setTag(kPictureTag);
    }
}

}  // namespace

ActivityCell::ActivityCell(const std::string& file, const WidgetName& rootPanel) {
    // `m_node` is initialised only after the base class is constructed, so the binder cannot
    // receive it in an initialiser list. The base starts out empty and is replaced here.
    LayoutBinder::operator=(LayoutBinder(*m_node, g_GetUIName(file), {.keepParsed = true}).in(rootPanel));
    if (root()) m_node->setContentSize(root()->size());
}

LayoutBinder g_LoadDataPage(cActivityNode& page, const std::string& file, int activityId) {
    const LayoutBinder layout(page, g_GetUIName(file));
    layout.onTap("underPanel", &page, &cActivityNode::Close);
    // The id is captured by value, as the handler runs long after this function has returned.
    layout.onTap("helpButton", &page,
                 [activityId] { cActivityViewManager::getInstance()->ShowActivityIntroduce(activityId); });
    return layout;
}

void g_ShowHead(const LayoutBinder& layout, const WidgetName& panel, int icon) {
    showPicture(layout.widget(panel), icon, eCardForm::Head, eCardBGForm::Normal);
}

void g_ShowGood(const LayoutBinder& layout, const WidgetName& panel, const stActivityRewardGoods& good) {
    // Cards and other goods use different picture forms, so `icon` is read according to `type`.
    if (good.type == stActivityRewardGoods::kCard) {
        showPicture(layout.widget(panel), good.icon, eCardForm::Avatar, eCardBGForm::Square);
    } else {
        showPicture(layout.widget(panel), good.icon, eCardForm::SmallTreasure, eCardBGForm::Normal);
    }
}

void g_ClearPicture(const LayoutBinder& layout, const WidgetName& panel) {
    if (const engine::Widget* place = layout.widget(panel)) place->renderer()->removeChildByTag(kPictureTag);
}

void g_ShowBossHealth(const LayoutBinder& layout, const WidgetName& redBar, const WidgetName& greenBar, int percent) {
    // 30 percent still shows red and 31 shows green. Only the bar on show gets the new value; the
    // hidden one keeps its old one.
    const bool low = percent <= kLowHealthPercent;
    layout.setVisible(redBar, low);
    layout.setVisible(greenBar, !low);
    layout.setPercent(low ? redBar : greenBar, percent);
}

engine::Node* g_CreateRankCell(const stActivityPlayerBase& player, int rank, const std::string& merit) {
    const ActivityCell cell("activityrankcell.json", "basemapPanel");
    g_ShowHead(cell, "cionPanel", player.headId);
    cell.setText("nameLabel", player.name);
    cell.setText("pointLabel", merit);
    cell.setText("rankLabel", g_Text("activity_rank_ranking", rank));
    cell.setText("Label", g_Text("activity_rank_level", player.level));
    // Asked for last, since `node()` gives null if any of the lookups above missed its widget.
    return cell.node();
}

void g_OpenPlayerInfo(int playerId) {
    cFriendLogic::GetInstance()->RequestGetPlayerInfo(playerId, /*asActivityFriend=*/false);
}

void g_FindActivityFriend() {
    cFriendLogic::GetInstance()->RequestSearchAllowMsg(eFriendType::Activity);
}
