/*
 * Presents one reward step at a time and reports back to cRewardLogic when it is over. A popup
 * made by ShowGainUI reports through its own button, in cGainNode::onSure; effects and texts
 * report through onMagicEnd. The popup is found again by kPopupTag, which is how the next step
 * takes the old one away.
 */
#include "Classes/view/reward/cRewardLayer.h"

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/util/Effects.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/reward/SimpleGainNodes.h"
#include "Classes/view/reward/cGainCardNode.h"
#include "Classes/view/reward/cGainFightScoreNode.h"
#include "Classes/view/reward/cGainInfoNode.h"
#include "Classes/view/reward/cGainPresentNode.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/control/KxTweenText.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

namespace {

constexpr int kPopupTag = 10;
constexpr float kOpeningScale = 0.8f;
constexpr float kOpeningSeconds = 0.1f;

engine::Node* createPopup(eRewardType type, Json gain, int first, int second, const std::string& reason) {
    switch (type) {
        case eRewardType::UpgradeCard: return cGainUpgradeCardNode::Create(gain);
        case eRewardType::ActivityScore: return cGainFightScoreNode::Create(gain, first);
        case eRewardType::Card: return cGainCardNode::Create(gain, reason);
        case eRewardType::Title: return cGainFightTitleNode::Create(gain);
        case eRewardType::BoxSummary: return cGainBoxNode::Create(first, second);
        case eRewardType::SpendingPresent:
        case eRewardType::LoginPresent:
        case eRewardType::LevelPresent: return cGainPresentNode::Create(type, gain);
        // Every other type goes to cGainInfoNode, whose init fails for a type it cannot describe.
        default: return cGainInfoNode::Create(type, gain, reason);
    }
}

}  // namespace

bool cRewardLayer::init() {
    // Popups take their size from this layer, so it is set before one can be shown. With touch
    // enabled, onTouchBegan claims each touch that reaches the layer.
    setContentSize(cSceneEx::kContentSize);
    setTouchEnabled(true);
    return true;
}

bool cRewardLayer::ShowGainUI(eRewardType type, Json gain, int first, int second, const std::string& reason) {
    // A chest summary is built from the two counts alone, so a missing gain is refused only when
    // both counts are 0.
    if (!gain.exists() && first == 0 && second == 0) return false;
    engine::Node* popup = createPopup(type, gain, first, second, reason);
    // Comes before the null check, so the previous popup is gone even when the new one could not
    // be made.
    removeChildByTag(kPopupTag);
    if (!popup) return false;

    popup->setContentSize(contentSize());
    centerIn(*popup, {{}, contentSize()});
    // The popup opens by growing from 0.8 to full size in a tenth of a second.
    popup->setScale(kOpeningScale);
    popup->runAction(engine::actions::scaleTo(kOpeningSeconds, 1));
    addChild(popup, 0, kPopupTag);
    return true;
}

bool cRewardLayer::PlayMagic(const std::string& effect) {
    removeChildByTag(kPopupTag);
    return g_PlayEffectAtRunSence(effect, {this, &cRewardLayer::onMagicEnd});
}

bool cRewardLayer::PlayText(const std::string& text) {
    if (text.empty()) return false;
    KxTweenText::show(text, {this, &cRewardLayer::onTextEnd});
    return true;
}

bool cRewardLayer::PlayTextMagic(const std::string& text) {
    // Checked before the removal, so a refused text leaves the popup where it is.
    if (text.empty()) return false;
    removeChildByTag(kPopupTag);
    return cActivityViewManager::getInstance()->PlayTextEffect(text, {this, &cRewardLayer::onMagicEnd});
}

void cRewardLayer::onMagicEnd() {
    // A layer without a parent belongs to a reward that has been discarded.
    if (parent()) cRewardLogic::GetInstance()->GotoDeal();
}
