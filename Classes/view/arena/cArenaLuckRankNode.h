#pragma once

#include "engine/scene/Node.h"

class cGameTableView;

/// The popup that lists the ranks which pay a luck reward.
class cArenaLuckRankNode : public engine::Node {
public:
    static cArenaLuckRankNode* Create() { return engine::create<cArenaLuckRankNode>(); }
    bool init();
    void Update();

private:
    cGameTableView* m_table = nullptr;
};
