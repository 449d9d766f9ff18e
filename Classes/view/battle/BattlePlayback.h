#pragma once

#include "Classes/model/battle/BattleAction.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/effect/stMagicParam.h"

#include <deque>

class ArmyItem;
class BattleField;

/// Plays a replay's actions on the battlefield, one after another. It is a child of the layer that shows the battle,
/// draws nothing itself, and stops when it leaves the screen.
class BattlePlayback : public engine::Node {
public:
    BattlePlayback(Battle battle, BattleField& field, const engine::Callback<>& onEnd);
    ~BattlePlayback() override;

    void play(const std::vector<BattleAction>& actions);
    void onExit() override;

private:
    void playNextAction();
    void beginRound(int round);
    bool queueEffects(BattleAction action);
    void queueOneByOne(const BattleAction& action, ArmyItem& actor);
    void queueAllAtOnce(const BattleAction& action, ArmyItem& actor);
    stMagicParam castOf(const BattleAction& action, ArmyItem& actor, engine::Point toward);
    stMagicParam hitOf(const std::string& effect, const Target& target, bool movesOn);
    void moveOn();

    void strike(const Target& target);
    void fall(const ArmyItem& card, Operation side);

    Battle m_battle;
    engine::Ref<BattleField> m_field;
    engine::Callback<> m_onEnd;
    std::deque<BattleAction> m_actions;
    int m_currentRound = 0;
    bool m_talkPlaying = false;
};
