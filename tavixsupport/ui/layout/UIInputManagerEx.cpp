#include "tavixsupport/ui/layout/UIInputManagerEx.h"

bool UIInputManagerEx::onTouchBeganEx(engine::Touch* touch) {
    startTouch(touch->location());
    return checkEventWidgetEx(m_beganPoint);
}

bool UIInputManagerEx::checkEventWidgetEx(engine::Point point) {
    // A hit counts even when its push listener has already ended the touch.
    return checkTouchEventEx(m_root, point) || !m_selected.empty();
}

bool UIInputManagerEx::releaseTouch(engine::Touch* touch) {
    if (!touch) return false;
    touchEnded(touch->location());
    return true;
}

bool UIInputManagerEx::setTouchDown(bool down) {
    m_touchDown = down;
    return true;
}
