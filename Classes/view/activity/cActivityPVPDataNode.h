#pragma once

#include "Classes/model/activity/cActivityPlayerPVP.h"
#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The data page of a group PvP contest: the player's title and group, and the way into an open meeting.
class cActivityPVPDataNode : public cActivityNode {
public:
    static cActivityPVPDataNode* Create() { return engine::create<cActivityPVPDataNode>(); }
    cActivityPVPDataNode() : cActivityNode(eActivitySlot::Data) {}
    bool init();
    bool UpdateView() override;

private:
    void CheckTime();
    void showGroupTime(const cActivityPlayerPVP& state);
    void onFight();

    LayoutBinder m_layout;
    cActivityNode* m_group = nullptr;
    std::optional<eGroupState> m_drawnState;
};
