/*
 * Keeps an activity's id and a choice between two rankings; the records stay in cActivityLogic and
 * are looked up again for each redraw, row and click.
 */
#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cGameTableView;
struct stActivityPlayer;

/// Lists the best players of an activity, or those around the player.
class cActivityRankNode : public cActivityNode {
public:
    static cActivityRankNode* Create(int activityId) { return engine::create<cActivityRankNode>(activityId); }
    cActivityRankNode() : cActivityNode(eActivitySlot::Rank) {}
    bool init(int activityId);
    bool UpdateView() override;

private:
    const stActivityPlayer* playerInRow(int row) const;
    static engine::Node* CreateActivityPlayerNode(const stActivityPlayer* player);
    void MyRanking();
    void ClickPlayer(engine::Node*, void* row);

    LayoutBinder m_layout;
    cGameTableView* m_table = nullptr;
    int m_activityId = 0;
    // Which list is drawn: flipped by MyRanking, read by UpdateView and playerInRow.
    bool m_showingMine = false;
};
