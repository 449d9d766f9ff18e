/*
 * Runs the sheet of a modal alert and the two steps that close it. The first step hangs the second
 * on the cover and starts the fade; when that ends, the second removes the cover and calls the
 * owner. Both find the cover as their parent, by its tag.
 */
#include "tavixsupport/ui/control/cAlertCoverLayer.h"

#include <climits>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kAheadOfEverything = -INT_MAX;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

bool cAlertCoverLayer::init() {
    setTouchPriority(kAheadOfEverything);
    setTouchEnabled(true);
    return initWithColor({0, 0, 0, 0});
}

bool cAlertCoverLayer::onTouchBegan(Touch* touch) {
    const Node* box = childByTag(kBoxTag);
    if (!verify(box) || !box->boundingBox().contains(toNodeSpace(touch->location()))) return true;

    const Point inBox = box->toNodeSpace(touch->location());
    // Walks a copy that holds references, so a handler may add or remove children without
    // upsetting the loop.
    for (const Ref<Node>& child : std::vector(box->children())) {
        auto* layer = dynamic_cast<Layer*>(child.get());
        if (layer && layer->isTouchEnabled() && layer->boundingBox().contains(inBox)) layer->onTouchBegan(touch);
    }
    return true;
}

bool cAlertBlock::init(Node* cover, const Callback<>& selector) {
    if (!verify(cover)) return false;
    m_selector = selector;
    cover->addChild(this);
    return true;
}

Node* cAlertBlock::cover() const {
    return verify(parent() && parent()->tag() == cAlertCoverLayer::kTag) ? parent() : nullptr;
}

void cAlertCloseAndCall::Execute() {
    Node* sheet = cover();
    if (!sheet) return;
    auto* done = cAlertWhenDone::whenDone(sheet, getSelector());
    sheet->runAction(
        actions::sequence({actions::fadeTo(kFadeOutSeconds, 0), actions::call({done, &cAlertWhenDone::Execute})}));
}

void cAlertWhenDone::Execute() {
    // This step is a child of the cover, so the reference keeps both alive until the callback has
    // returned.
    const Ref<Node> sheet = cover();
    if (!sheet) return;
    sheet->removeFromParent();
    getSelector()();
}
