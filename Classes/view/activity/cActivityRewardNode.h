#pragma once

#include "Classes/view/activity/cActivityNode.h"

class cGameTableView;

/// Lists what each score in an activity earns, and how far the player is from it.
class cActivityRewardNode : public cActivityNode {
public:
    static cActivityRewardNode* Create(int activityId) { return engine::create<cActivityRewardNode>(activityId); }
    cActivityRewardNode() : cActivityNode(eActivitySlot::ScoreReward) {}
    bool init(int activityId);
    bool UpdateView() override;

private:
    engine::Node* CreateActivityRewardNode(int row) const;

    cGameTableView* m_table = nullptr;
    int m_activityId = 0;
};
