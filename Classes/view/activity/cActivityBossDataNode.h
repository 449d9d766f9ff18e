#pragma once

#include <array>

#include "Classes/view/activity/cActivityNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The data page of a boss hunt, with a tab for the bosses and one for the friends.
class cActivityBossDataNode : public cActivityNode {
public:
    static cActivityBossDataNode* Create() { return engine::create<cActivityBossDataNode>(); }
    cActivityBossDataNode() : cActivityNode(eActivitySlot::Data) {}
    bool init();
    bool UpdateView() override;

private:
    enum Tab { kBosses, kFriends, kTabCount };

    void switchTo(Tab tab);

    LayoutBinder m_layout;
    std::array<cActivityNode*, kTabCount> m_tabs{};
};
