#pragma once

#include <string>

#include "Classes/view/reward/cGainNode.h"
#include "common/json/Json.h"

/// Itemises the score that a fight has earned in a tower or a boss hunt.
class cGainFightScoreNode : public cGainNode {
public:
    /// The "type" of a score that is shown this way.
    enum Mode { kMapFight = 1, kBossFight = 4, kBossKill = 5 };

    static bool knowsMode(int mode) { return mode == kMapFight || mode == kBossFight || mode == kBossKill; }
    static cGainFightScoreNode* Create(Json score, int mode) {
        return engine::create<cGainFightScoreNode>(score, mode);
    }
    bool init(Json score, int mode);

private:
    static constexpr float c_nFisrtPos = 700;
    static constexpr float c_nLableHeight = 50;

    /// Gives the total.
    int addRows(Json score, int mode);
    void AddLabel(const std::string& left, const std::string& right);

    float m_nextRowY = c_nFisrtPos;
};
