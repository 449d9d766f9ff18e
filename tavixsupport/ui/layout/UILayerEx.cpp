/*
 * Puts a touch through successive tests before a widget gets its click: the layer is visible and
 * the clip node admits the touch, a widget is hit, and on lifting the finger still counts as a tap
 * from where it landed. One start point is kept for the layer, so a newly admitted touch
 * overwrites it.
 */
#include "tavixsupport/ui/layout/UILayerEx.h"

#include "tavixsupport/ui/TouchRules.h"

UILayerEx* UILayerEx::create(bool swallow) {
    auto* layer = engine::create<UILayerEx>();
    if (layer) layer->SetSwallowsTouche(swallow);
    return layer;
}

UILayerEx::UILayerEx() : WidgetLayer(std::make_unique<UIInputManagerEx>()) {}

bool UILayerEx::setDealWedgetEventBeginFunc(WidgetHook hook) {
    m_pDealWedgetEventBeginFunc = hook;
    return true;
}

bool UILayerEx::releaseTouch() {
    // A listener may close the screen.
    const engine::Ref<UILayerEx> keepAlive = this;
    // Set around the whole loop, so listeners can read it. The release goes straight to the input
    // manager, past the tap test in onTouchEnded.
    m_releasing = true;
    for (const engine::Ref<engine::Touch>& touch : claimedTouches()) getInputManagerEx()->releaseTouch(touch);
    m_releasing = false;
    return true;
}

bool UILayerEx::SetClipNode(engine::Node* node) {
    m_clip.setNode(node);
    return true;
}

bool UILayerEx::SetSwallowsTouche(bool swallow) {
    setSwallowsTouches(swallow);
    return true;
}

bool UILayerEx::DealWedgetEventBegin() {
    if (m_pDealWedgetEventBeginFunc) m_pDealWedgetEventBeginFunc(getInputManagerEx()->GetSelectedWidgets());
    return true;
}

void UILayerEx::onEnter() {
    // Checked on each entry, because the layer may have moved to another parent since SetClipNode.
    m_clip.forgetUnlessAncestorOf(*this);
    WidgetLayer::onEnter();
}

bool UILayerEx::onTouchBegan(engine::Touch* touch) {
    if (!isVisibleInTree() || !m_clip.admits(*touch)) return false;
    m_touchBeganPoint = touch->location();
    if (!getInputManagerEx()->onTouchBeganEx(touch)) return false;
    // The hook can get an empty list when a push listener has already ended the touch.
    DealWedgetEventBegin();
    return true;
}

void UILayerEx::onTouchEnded(engine::Touch* touch) {
    if (touch && isTap(m_touchBeganPoint, touch->location())) {
        WidgetLayer::onTouchEnded(touch);
    } else {
        input().dropTouch();
    }
}
