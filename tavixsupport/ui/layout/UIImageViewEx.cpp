/*
 * Runs the wait for a long touch and swaps the shown sprite. A press with a listener set records
 * its point and schedules a one-shot timer, and stopWaiting undoes both together when the finger
 * strays, the drag ends or the timer fires.
 */
#include "tavixsupport/ui/layout/UIImageViewEx.h"

#include "engine/core/Scheduler.h"

namespace {

constexpr float kLongTouchSeconds = 0.2f;
/// A finger that stays nearer than this to where it landed is resting.
constexpr float kWobble = 10;

}  // namespace

void UIImageViewEx::ReplaceSprite(engine::Sprite* sprite) {
    // Null goes on even if GetImageRenderNode gives null, as it also does for a renderer that is
    // not a Sprite.
    if (sprite && sprite == GetImageRenderNode()) return;
    picture().adopt(sprite);
    setSize(contentSize());
    refreshLook();
}

engine::Ref<engine::Sprite> UIImageViewEx::RemoveSprite() {
    const engine::Ref<engine::Sprite> sprite = GetImageRenderNode();
    if (!sprite) return nullptr;
    picture().detach();
    setSize({});
    return sprite;
}

bool UIImageViewEx::touchBegan(engine::Point point) {
    if (m_onLongTouch) {
        m_pressPoint = point;
        engine::Scheduler::instance().scheduleOnce({this, &UIImageViewEx::onLongTouch}, kLongTouchSeconds);
    }
    return ImageView::touchBegan(point);
}

void UIImageViewEx::touchMoved(engine::Point point) {
    // During the wait, moves that stay within the wobble are kept from the base class too.
    if (m_pressPoint && point.distanceTo(*m_pressPoint) < kWobble) return;
    stopWaiting();
    ImageView::touchMoved(point);
}

void UIImageViewEx::onLongTouch() {
    // Ends the wait before the listener runs, so later moves reach the base class at any distance.
    stopWaiting();
    m_onLongTouch(this);
}

void UIImageViewEx::stopWaiting() {
    m_pressPoint.reset();
    engine::Scheduler::instance().unschedule({this, &UIImageViewEx::onLongTouch});
}
