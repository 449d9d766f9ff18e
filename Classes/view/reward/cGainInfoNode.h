#pragma once

#include <string>

#include "Classes/logic/reward/eRewardType.h"
#include "Classes/view/reward/cGainNode.h"
#include "common/json/Json.h"

/// Shows one gain that has been applied already: a currency, a prop, card pieces, a formation or card space.
class cGainInfoNode : public cGainNode {
public:
    static cGainInfoNode* Create(eRewardType type, Json gain, const std::string& reason) {
        return engine::create<cGainInfoNode>(type, gain, reason);
    }
    bool init(eRewardType type, Json gain, const std::string& reason);
};
