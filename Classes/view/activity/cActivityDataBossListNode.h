#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cGameTableView;

/// Lists the player's bosses, and then the calls for help. A tap on a row opens its boss.
class cActivityDataBossListNode : public cActivityNode {
public:
    static cActivityDataBossListNode* Create() { return engine::create<cActivityDataBossListNode>(); }
    bool init();
    bool UpdateView() override;

private:
    cGameTableView* m_table = nullptr;
};

/// One row of that list.
class cActivityDataBossSimpleNode : public cActivityNode {
public:
    static cActivityDataBossSimpleNode* Create(int row) { return engine::create<cActivityDataBossSimpleNode>(row); }
    bool init(int row);

private:
    void UpdateLabel();

    LayoutBinder m_layout;
    int m_queueId = 0;
};
