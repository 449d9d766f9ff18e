#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cGameTableView;

/// The panel of a tower or a boss hunt that lists the activity friends and collects the score they have shared.
class cActivityDataFriendNode : public cActivityNode {
public:
    static cActivityDataFriendNode* Create() { return engine::create<cActivityDataFriendNode>(); }
    bool init();
    bool UpdateView() override;

private:
    engine::Node* createRow(int row);
    void onReceiveScore();
    void onFind();

    LayoutBinder m_layout;
    cGameTableView* m_table = nullptr;
};
