#pragma once

#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The peach garden's page: the floor and its defender, and the tree whose peaches lead to the training page.
class cPeachGardenNode : public engine::Node {
public:
    static cPeachGardenNode* Create() { return engine::create<cPeachGardenNode>(); }
    bool init();

    /// All five below.
    void UpdatePeachGarden();
    void UpdateCDNum();
    void UpdateDefendInfo();
    void UpdatePeachFloorInfo();
    void UpdatePeachCountInfo();
    void UpdatePeachChanllengeCount();

    // The training page, if it is open
    void UpdatePeachHookNode();
    void RemovePeachHookNode();

private:
    void bindTeamChoice();
    void showRandomTip();
    void chooseTeam(int index);
    void openTeamChoice();
    void fight();
    void onTreeTapped();
    void goHome();

    LayoutBinder m_layout;
    int m_team = 0;
    unsigned m_peachEffect = 0;
};
