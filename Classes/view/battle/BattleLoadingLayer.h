#pragma once

#include "Classes/model/battle/Battle.h"
#include "engine/scene/Layer.h"

class Reply;
class iHttpCmd;

/// Asks the server for a battle's set-up and pushes the battle scene. Add it to a scene and call one of the three
/// loads; it removes itself with the reply.
class BattleLoadingLayer : public engine::Layer {
public:
    static BattleLoadingLayer* create() { return engine::create<BattleLoadingLayer>(); }

    void loadBattleData(int playerId, int sceneId);
    void loadBattleDataPeach(int playerId, int teamId);
    void loadArenaBattleData(int playerId, int rivalPlayerId, int teamId);

    /// Whether the fight starts without the start button.
    void setAutoFight(bool autoFight) { m_autoFight = autoFight; }
    /// Without the fade, the screen stands still until the battle replaces it.
    void setEnableTransition(bool enabled);

private:
    void submit(iHttpCmd* command, const char* tag, BattleSource source);
    void onSetUp(const Reply& reply, BattleSource source);
    void redirectToBattle();

    Battle m_battle;
    bool m_autoFight = false;
    bool m_transition = true;
};
