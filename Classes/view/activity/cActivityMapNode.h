#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The bar beside the walking map: the player's score and rank, the next award, and the server's timed message.
class cActivityMapNode : public cActivityNode {
public:
    static cActivityMapNode* Create() { return engine::create<cActivityMapNode>(); }
    cActivityMapNode() : cActivityNode(eActivitySlot::InfoBar) {}
    bool init();
    bool UpdateView() override;

private:
    void UpdateInfoView();
    void UpdateReward();
    void UpdateMessage();
    void ShowRewardCallback();
    void ShowActivityRank();
    void ShowActivityReward();

    LayoutBinder m_layout;
    engine::Widget* m_info = nullptr;
    engine::Rect m_expandedBox;
    bool m_expanded = true;
    bool m_allAwardsReached = false;
};
