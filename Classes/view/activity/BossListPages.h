#pragma once

#include "engine/scene/Node.h"

struct stActivityBossReward;
struct stActivityRewardGoods;

// The three lists about one boss. None is made for a boss that is gone.

/// Lists those who have fought the boss, by the damage they did.
class cActivityBossChallengerNode : public engine::Node {
public:
    static cActivityBossChallengerNode* Create(int queueId) {
        return engine::create<cActivityBossChallengerNode>(queueId);
    }
    bool init(int queueId);
};

/// Shows who can be called to help with the boss, and calls them.
class cActivityBossForHelpNode : public engine::Node {
public:
    static cActivityBossForHelpNode* Create(int queueId) { return engine::create<cActivityBossForHelpNode>(queueId); }
    bool init(int queueId);

private:
    void send();
    void close();

    int m_queueId = 0;
};

/// Lists what killing the boss earns, tier by tier.
class cActivityBossRewardNode : public engine::Node {
public:
    static cActivityBossRewardNode* Create(int queueId) { return engine::create<cActivityBossRewardNode>(queueId); }
    bool init(int queueId);

private:
    static engine::Node* CreateNode(const stActivityBossReward& tier, float width);
    static engine::Node* CreateCell(const stActivityRewardGoods& good);
    void close();
};
