/*
 * Runs the map scene as a set of children found by tag. SwitchNode exchanges the screen, while the
 * goods popup and the loading page have tags outside the screens' range and so outlive a switch.
 * The scene keeps no fields of its own: what is open is read from the child tags.
 */
#include "Classes/view/scene/cMapScene.h"

#include "Classes/app/MainLogic.h"
#include "Classes/logic/login/cPlatformLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Sounds.h"
#include "Classes/view/common/cLoadFullScreenNode.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/map/cMapSelNode.h"
#include "Classes/view/map/cMapWorldNode.h"
#include "Classes/view/team/SelectDeploymentLayer.h"

using engine::Node;

namespace {

constexpr int kFirstScreenTag = 10;
constexpr int kLastScreenTag = 14;
constexpr int kUseGoodsTag = 15;
constexpr int kLoadingPageTag = 20;
// Above the screens and the goods popup, which are added at 0.
constexpr int kLoadingPageZOrder = 1;

// A screen with value 2 gets tag 12. The result has to stay within kFirstScreenTag to
// kLastScreenTag, or SwitchNode would not remove that screen.
int tagOf(MapScreen screen) {
    return kFirstScreenTag + static_cast<int>(screen);
}

// id is not used for Walking, and withComic matters to RaidSelection alone.
Node* createScreen(MapScreen screen, uint32_t id, bool withComic) {
    switch (screen) {
        case MapScreen::World: return cMapWorldNode::Create(id);
        case MapScreen::RaidSelection: return cMapSelNode::Create(id, withComic);
        case MapScreen::Walking: return cMapLayer::Create();
        case MapScreen::TeamChoice: return SelectDeploymentLayer::create(static_cast<int>(id));
    }
    return nullptr;
}

}  // namespace

// The old screen goes before the new one is made, so a result of false leaves the scene without a
// screen.
bool cMapScene::SwitchNode(MapScreen screen, uint32_t id, bool withComic) {
    for (int tag = kFirstScreenTag; tag <= kLastScreenTag; ++tag) {
        // The switch is often asked for by a button of the screen that goes.
        engine::keepForFrame(childByTag(tag));
        removeChildByTag(tag);
    }
    Node* node = createScreen(screen, id, withComic);
    if (node) addChild(node, 0, tagOf(screen));
    return node != nullptr;
}

Node* cMapScene::GetChildNode(MapScreen screen) const {
    return childByTag(tagOf(screen));
}

bool cMapScene::OpenUseGoodsNode(int kind, const engine::Callback<int>& onResult) {
    // Keeps at most one goods popup open: a new request replaces the earlier one.
    CloseUseGoodNode();
    if (Node* popup = UseGoodsLayer::create(kind, onResult)) addChild(popup, 0, kUseGoodsTag);
    return true;
}

bool cMapScene::CloseUseGoodNode() {
    removeChildByTag(kUseGoodsTag);
    return true;
}

bool cMapScene::OpenLoadNode() {
    // Repeated calls share one page, so a single CloseLoadNode ends them all.
    if (childByTag(kLoadingPageTag)) return true;
    Node* page = cLoadFullScreenNode::Create();
    if (page) addChild(page, kLoadingPageZOrder, kLoadingPageTag);
    return page != nullptr;
}

bool cMapScene::CloseLoadNode() {
    removeChildByTag(kLoadingPageTag);
    return true;
}

void cMapScene::UpdateStageSever() {
    // Does nothing unless the raid selection is the screen in place.
    if (auto* selection = childByTag<cMapSelNode>(tagOf(MapScreen::RaidSelection))) selection->UpdateStageSever();
}

void cMapScene::onEnter() {
    cSceneEx::onEnter();
    cPlatformLogic::GetInstance()->AddViewToNode(this);
    // The music follows the current scene of cMapLogic, which therefore has to be set before this
    // scene is entered.
    g_PlaySoundBG(MapIds::isTutorialScene(cMapLogic::GetInstance()->currentScene()) ? music::kBattle : music::kMap);
}

void cMapScene::onExit() {
    cSceneEx::onExit();
    if (MainLogic* logic = MainLogic::getInstance()) logic->ActiveClearUnusedRes();
}
