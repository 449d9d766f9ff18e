/*
 * Slides a thumb, and a two-part strip seen through a mask, between two ends, and settles on one
 * of them when the touch ends. Dragging moves the picture but leaves `m_on` alone, so the drag is
 * measured from the settled state until `setOn` stores a new one.
 */
#include "engine/control/Switch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// A finger that slid less than this many points has tapped.
constexpr float kTapSlack = 8;
constexpr float kMaskAlphaThreshold = 0.5f;

void place(Node& parent, Node* child, Point anchor, float x) {
    if (!child) return;
    child->setAnchor(anchor);
    child->setPosition(x, 0);
    parent.addChild(child);
}

}  // namespace

bool Switch::init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel, Node* offLabel) {
    if (!mask || !on || !off || !thumb) return false;
    m_thumb = thumb;
    setContentSize(mask->contentSize());

    // The two halves meet under the thumb and slide with it, seen through the mask.
    m_strip = Node::create();
    place(*m_strip, on, {1, 0.5f}, 0);
    place(*m_strip, off, {0, 0.5f}, 0);
    // With a track 100 wide and a thumb 30 wide, the strip stands at x = 85 when on. This label is
    // then at 35, the middle of the 70 points left of the thumb.
    place(*m_strip, onLabel, {0.5f, 0.5f}, -contentSize().width / 2);
    place(*m_strip, offLabel, {0.5f, 0.5f}, contentSize().width / 2);

    mask->setPosition(contentSize().center());
    ClipNode* track = ClipNode::createWithMask(mask, kMaskAlphaThreshold);
    track->addChild(m_strip);
    addChild(track);
    addChild(thumb);
    slideTo(1);
    return true;
}

void Switch::setOn(bool on) {
    slideTo(on ? 1 : 0);
    // The new state is stored before the event goes out, so a listener that asks `isOn` gets it.
    if (std::exchange(m_on, on) != on) sendEvent(ControlEvent::ValueChanged);
}

bool Switch::onTouchBegan(Touch* touch) {
    return acceptsTouch(touch);
}

void Switch::onTouchMoved(Touch* touch) {
    slideTo(draggedPosition(touch));
}

void Switch::onTouchEnded(Touch* touch) {
    const bool tapped = std::abs(touch->location().x - touch->startLocation().x) < kTapSlack;
    setOn(tapped ? !m_on : draggedPosition(touch) >= 0.5f);
}

void Switch::onTouchCancelled(Touch*) {
    // Slides back to the settled end; the state is unchanged, so no event is sent.
    setOn(m_on);
}

void Switch::slideTo(float position) {
    const Point centre(m_thumb->contentSize().width / 2 + travel() * position, contentSize().height / 2);
    m_thumb->setPosition(centre);
    m_strip->setPosition(centre);
}

float Switch::draggedPosition(const Touch* touch) const {
    const float dragged = toNodeSpace(touch->location()).x - toNodeSpace(touch->startLocation()).x;
    // From on, with a travel of 70, a drag of -28 gives 1 - 0.4 = 0.6, which a release rounds to
    // on.
    return std::clamp((m_on ? 1 : 0) + dragged / travel(), 0.f, 1.f);
}

float Switch::travel() const {
    // At least 1, because `draggedPosition` divides by it.
    return std::max(1.f, contentSize().width - m_thumb->contentSize().width);
}

}  // namespace engine
