#include "Classes/view/scene/cMainScene.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/login/cPlatformLogic.h"

bool cMainScene::init() {
    // TODO(#8): add a cMainLayer with z 0 and kHubTag.
    return cSceneEx::init();
}

void cMainScene::onEnter() {
    cSceneEx::onEnter();
    cPlatformLogic::GetInstance()->AddViewToNode(this);
}

void cMainScene::onExit() {
    cSceneEx::onExit();
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
