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

BattleScene::~BattleScene() {
    // Its field, cards and effects go with it, and what only they used may go a little later. Not before: replies and
    // fades may keep a battle that has left the screen for a while.
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
