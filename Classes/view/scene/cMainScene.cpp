/*
 * Builds the hub scene, whose init fails if the base scene or the hub layer can't be made.
 * Entering adds the platform's view to the scene, and leaving asks for unused resources to be
 * cleared.
 */
#include "Classes/view/scene/cMainScene.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/login/cPlatformLogic.h"
#include "Classes/view/hub/cMainLayer.h"
#include "engine/scene/Director.h"

bool cMainScene::init() {
    cMainLayer* hub = cSceneEx::init() ? cMainLayer::create() : nullptr;
    if (hub) addChild(hub, 0, kHubTag);
    return hub != nullptr;
}

bool cMainScene::isOnScreen() {
    // The cast gives null for a running scene of another type.
    const auto* scene = dynamic_cast<cMainScene*>(engine::Director::instance().runningScene());
    return scene && scene->isRunning();
}

void cMainScene::onEnter() {
    cSceneEx::onEnter();
    cPlatformLogic::GetInstance()->AddViewToNode(this);
}

void cMainScene::onExit() {
    cSceneEx::onExit();
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
