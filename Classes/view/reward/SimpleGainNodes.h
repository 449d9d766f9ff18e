#pragma once

#include "Classes/view/reward/cGainNode.h"
#include "common/json/Json.h"

// The reward popups that only fill in a layout.

/// Counts the chests that were picked up on a map.
class cGainBoxNode : public cGainNode {
public:
    static cGainBoxNode* Create(int wooden, int golden) { return engine::create<cGainBoxNode>(wooden, golden); }
    bool init(int wooden, int golden);
};

/// Shows a card of the bag that has gone up a level, with what it gained.
class cGainUpgradeCardNode : public cGainNode {
public:
    static cGainUpgradeCardNode* Create(Json upgrade) { return engine::create<cGainUpgradeCardNode>(upgrade); }
    bool init(Json upgrade);
};

/// Shows a new PvP title and its bonus.
class cGainFightTitleNode : public cGainNode {
public:
    static cGainFightTitleNode* Create(Json title);
    static cGainFightTitleNode* Create(int icon, float bonus) {
        return engine::create<cGainFightTitleNode>(icon, bonus);
    }
    bool init(int icon, float bonus);
};

/// Shows an amount of gold, and the player's total.
class cGainMoneyNode : public cGainNode {
public:
    static cGainMoneyNode* Create(Json amount) { return engine::create<cGainMoneyNode>(amount); }
    bool init(Json amount);
};

/// Shows a prop that is in the backpack already.
class cGainTreasureNode : public cGainNode {
public:
    static cGainTreasureNode* Create(Json entry) { return engine::create<cGainTreasureNode>(entry); }
    bool init(Json entry);
};
