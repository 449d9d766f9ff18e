#pragma once

// What the activity pages have in common.

#include <string>

#include "tavixsupport/ui/layout/LayoutBinder.h"

class cActivityNode;
struct stActivityPlayerBase;
struct stActivityRewardGoods;

/// The layout of a list's cell, in a new node as large as its root panel.
class ActivityCell : public LayoutBinder {
public:
    ActivityCell(const std::string& file, const WidgetName& rootPanel);
    /// Null when the layout lacks a widget that was asked for.
    engine::Node* node() const { return complete() ? m_node : nullptr; }

private:
    engine::Node* m_node = engine::Node::create();
};

/// Loads the layout of a data page, which a touch beside its window closes, and whose help button opens the help.
LayoutBinder g_LoadDataPage(cActivityNode& page, const std::string& file, int activityId);

void g_ShowHead(const LayoutBinder& layout, const WidgetName& panel, int icon);
void g_ShowGood(const LayoutBinder& layout, const WidgetName& panel, const stActivityRewardGoods& good);
void g_ClearPicture(const LayoutBinder& layout, const WidgetName& panel);
/// Shows the red bar for a boss that is nearly beaten, else the green one.
void g_ShowBossHealth(const LayoutBinder& layout, const WidgetName& redBar, const WidgetName& greenBar, int percent);

/// A row of a ranking, in which `merit` says what earned the rank.
engine::Node* g_CreateRankCell(const stActivityPlayerBase& player, int rank, const std::string& merit);

void g_OpenPlayerInfo(int playerId);
void g_FindActivityFriend();
