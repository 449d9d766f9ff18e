/*
 * Fetches the set-up of a battle and turns the reply into a pushed battle scene. The three loads
 * differ in their command and in the source they pass on; they share one submit and one reply
 * handler. The source travels with the request into the battle, where it later decides which start
 * command is sent and who hears of the end. Auto-fight and transition settings must be made before
 * the reply arrives, since they are read then.
 */
#include "Classes/view/battle/BattleLoadingLayer.h"

#include "Classes/net/iHttpCmd.h"
#include "Classes/view/battle/BattleLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

void BattleLoadingLayer::loadBattleData(int playerId, int sceneId) {
    submit(GetCmd(eHttpServices::BattleQueue, "getPlayerBattleQueueInfo")->AddParam(playerId)->AddParam(sceneId),
           "TAG_getBattleInfo", BattleSource::Map);
}

void BattleLoadingLayer::loadBattleDataPeach(int playerId, int teamId) {
    submit(GetCmd(eHttpServices::PlayerPeach, "battlePeach")->AddParam(playerId)->AddParam(teamId),
           "TAG_getBattlePeachInfo", BattleSource::PeachGarden);
}

void BattleLoadingLayer::loadArenaBattleData(int playerId, int rivalPlayerId, int teamId) {
    iHttpCmd* command = GetCmd(eHttpServices::BattleQueueAgain, "getArenaBattleQueueInfo");
    submit(command->AddParam(playerId)->AddParam(rivalPlayerId)->AddParam(teamId), "TAG_Arena", BattleSource::Arena);
}

void BattleLoadingLayer::submit(iHttpCmd* command, const char* tag, BattleSource source) {
    command->Submit(tag, {this, [this, source](const Reply& reply) { onSetUp(reply, source); }});
}

// Turning the fade off draws the running scene once into a texture and lays that picture over this
// layer. The setting holds even if no picture can be made.
void BattleLoadingLayer::setEnableTransition(bool enabled) {
    m_transition = enabled;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (enabled || !scene) return;
    const engine::Size size = contentSize();
    auto* still = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!still) return;
    still->begin();
    scene->visit();
    still->end();
    // The picture is of the whole window, whose middle is that of the content.
    still->setPosition(cSceneEx::kContentSize.center());
    addChild(still);
}

void BattleLoadingLayer::onSetUp(const Reply& reply, BattleSource source) {
    if (!reply.parsed()) return;
    // A loader whose screen has gone meanwhile, as at a logout, starts nothing.
    if (reply.okOrShowError() && parent() && m_battle.Load(reply.msg())) {
        m_battle.source = source;
        redirectToBattle();
    }
    // Comes last, because the removal may destroy this loader.
    removeFromParent();
}

void BattleLoadingLayer::redirectToBattle() {
    // Moves the set-up out, so a loader is good for one battle.
    BattleLayer::show(std::move(m_battle), m_autoFight, m_transition);
}
