#include "Classes/view/scene/BattleScene.h"

#include "Classes/util/Sounds.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

bool BattleScene::init() {
    engine::log("init battlescene");
    if (!cSceneEx::init()) return false;
    g_PlaySoundBG(music::kBattle);
    return true;
}

void BattleScene::onExit() {
    cSceneEx::onExit();
    engine::TextureCache::instance().removeUnused();
}
