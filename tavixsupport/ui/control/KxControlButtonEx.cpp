/*
 * Follows a touch from press to release and decides whether it counts as a click. The press is
 * tested against visibility, the clip node and the button's own area, and its point is remembered.
 * The release is compared with that point first, and only a tap sends an event. The clip node is
 * held just while the button is in the scene.
 */
#include "tavixsupport/ui/control/KxControlButtonEx.h"

#include "engine/input/TouchDispatcher.h"

KxControlButtonEx* KxControlButtonEx::create(engine::Node* title, engine::NineSlice* background, bool swallow) {
    auto* button = engine::create<KxControlButtonEx>(title, background);
    if (button) button->SetSwallowsTouche(swallow);
    return button;
}

KxControlButtonEx* KxControlButtonEx::create(engine::NineSlice* background, bool swallow) {
    return create(nullptr, background, swallow);
}

KxControlButtonEx* KxControlButtonEx::create(bool swallow) {
    return create(nullptr, nullptr, swallow);
}

bool KxControlButtonEx::setDealNodeEventBeginFunc(PressHook hook) {
    m_pDealNodeEventBeginFunc = hook;
    return true;
}

bool KxControlButtonEx::SetSwallowsTouche(bool swallow) {
    setSwallowsTouches(swallow);
    return true;
}

bool KxControlButtonEx::SetClipNode(engine::Node* node) {
    m_clip.setNode(node);
    return true;
}

void KxControlButtonEx::registerForTouches() {
    engine::TouchDispatcher::instance().addHandler(this, 0, swallowsTouches());
}

bool KxControlButtonEx::isTouchInside(engine::Touch* touch) {
    // The clip is asked at the release as well as at the press, so a tap that ends outside it is
    // reported as `TouchUpOutside`.
    return isVisibleInTree() && m_clip.admits(*touch) && ControlButton::isTouchInside(touch);
}

bool KxControlButtonEx::onTouchBegan(engine::Touch* touch) {
    if (!ControlButton::onTouchBegan(touch)) return false;
    m_touchBeganPoint = touch->location();
    if (m_pDealNodeEventBeginFunc) m_pDealNodeEventBeginFunc(m_soundId);
    return true;
}

void KxControlButtonEx::onTouchEnded(engine::Touch* touch) {
    // The pushed state has to end before the early return, or a slide would leave the button
    // looking pressed.
    endPush();
    if (!touch || !isTap(m_touchBeganPoint, touch->location())) return;
    sendEvent(isTouchInside(touch) ? engine::ControlEvent::TouchUpInside : engine::ControlEvent::TouchUpOutside);
}

void KxControlButtonEx::onEnter() {
    // A clip node set before the button enters the scene survives only if it is already an
    // ancestor by now. After each exit it must be set again.
    m_clip.forgetUnlessAncestorOf(*this);
    ControlButton::onEnter();
}

void KxControlButtonEx::onExit() {
    m_clip.forget();
    ControlButton::onExit();
}
