#include "Classes/view/scene/BattleScene.h"

#include "Classes/app/MainLogic.h"
#include "Classes/util/Sounds.h"
#include "engine/core/Log.h"

bool BattleScene::init() {
    engine::log("init battlescene");
    if (!cSceneEx::init()) return false;
    g_PlaySoundBG(music::kBattle);
    return true;
}

void BattleScene::onExit() {
    cSceneEx::onExit();
    // The leaving battle still holds its field, cards and effects: they can be let go only once it is gone.
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
