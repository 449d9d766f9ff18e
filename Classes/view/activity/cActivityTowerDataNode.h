#pragma once

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The data page of a tower activity: a window round the friends panel.
class cActivityTowerDataNode : public cActivityNode {
public:
    static cActivityTowerDataNode* Create() { return engine::create<cActivityTowerDataNode>(); }
    cActivityTowerDataNode() : cActivityNode(eActivitySlot::Data) {}
    bool init();
    bool UpdateView() override;

private:
    LayoutBinder m_layout;
    cActivityNode* m_friends = nullptr;
};
