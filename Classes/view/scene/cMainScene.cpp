#include "Classes/view/scene/cMainScene.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/login/cPlatformLogic.h"
#include "Classes/view/hub/cMainLayer.h"

bool cMainScene::init() {
    cMainLayer* hub = cSceneEx::init() ? cMainLayer::create() : nullptr;
    if (hub) addChild(hub, 0, kHubTag);
    return hub != nullptr;
}

void cMainScene::onEnter() {
    cSceneEx::onEnter();
    cPlatformLogic::GetInstance()->AddViewToNode(this);
}

void cMainScene::onExit() {
    cSceneEx::onExit();
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
