/*
 * Takes lines from cTalkLogic one by one and stacks their boxes, pushing older ones up and dimming
 * them. A touch with no line left removes the layer and reports the end of the talk.
 */
#include "Classes/view/talk/cTalkLayer.h"

#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/view/talk/cTalkMessageNode.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/scene/cSceneEx.h"

namespace {

constexpr int kFirstBoxTag = 10;
constexpr float kNewestBoxHeight = 0.4f;
constexpr float kBoxGap = 10;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

bool cTalkLayer::init() {
    setContentSize(cSceneEx::kContentSize);
    setTouchEnabled(true);
    return AddTalkMessage();
}

cTalkLayer::~cTalkLayer() {
    cTalkMessageNode::dropCachedLayouts();
}

bool cTalkLayer::onTouchBegan(engine::Touch*) {
    GotoDeal();
    return true;
}

void cTalkLayer::GotoDeal() {
    cTalkLogic* logic = cTalkLogic::GetInstance();
    if (!logic->IsTalkEmpty()) return TalkToNext();
    // Removing the layer may drop its last reference while its own touch handler is still running.
    engine::keepForFrame(this);
    removeFromParent();
    logic->DealTalkEndCallBack();
}

void cTalkLayer::TalkToNext() {
    // Older boxes are moved before the new one is added, or it would rise and dim too. The cast
    // relies on every child being a cTalkMessageNode.
    for (const auto& child : children()) {
        child->runAction(engine::actions::moveBy(kRiseSeconds, {0, child->contentSize().height + kBoxGap}));
        static_cast<cTalkMessageNode&>(*child).UpdateMessage(true);
    }
    AddTalkMessage();
}

bool cTalkLayer::AddTalkMessage() {
    strTalkInfo line;
    if (!cTalkLogic::GetInstance()->GetTalkBeginAndErease(line)) return false;
    cTalkMessageNode* box = cTalkMessageNode::Create(line);
    if (!box) return false;
    box->setPosition(0, contentSize().height * kNewestBoxHeight);
    addChild(box, 0, kFirstBoxTag + childCount());
    return true;
}
