/*
 * Seats the numbered panels of a layout on an ellipse, turns them and fills them from index 0.
 * attach() comes first, as it stores the shape and the slots that the rest walk through. start()
 * leaves the panels hidden, so showCards() or showProps() must follow it; both end in
 * showFilled(), which decides what is seen and what flickers.
 */
#include "Classes/view/growth/SlotRing.h"

#include "Classes/view/growth/KxMoveEllipseByScale.h"
#include "engine/action/Actions.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kSecondsPerTurn = 50;
constexpr int kTurnTag = 2;
constexpr int kSideZOrder = 15;
constexpr int kFrontZOrder = 17;
constexpr float kScalePerPoint = 0.003f;

}  // namespace

void SlotRing::attach(const LayoutBinder& layout, const Shape& shape, const engine::Callback<int>& onTap) {
    m_shape = shape;
    for (int i = 0; i < std::ssize(shape.steps); ++i) {
        engine::Widget* panel = layout.widget({shape.namePattern, shape.firstNumber + i});
        // The ring ends at the first missing panel, so the indices have no gaps.
        if (!panel) return;
        m_slots.push_back({panel, CardSlot::addTo(panel, "CardImg", shape.picture, [=] { onTap(i); })});
    }
}

void SlotRing::start() {
    using namespace engine::actions;
    // Ends an earlier turn first, or two turns would move the same panel.
    stop();
    for (int i = 0; i < size(); ++i) {
        // In a ring of eight, step 2 starts at 360 * 2 / 8 = 90 degrees and step 4 at 180.
        const float angle = kFullTurn * static_cast<float>(m_shape.steps[i]) / static_cast<float>(size());
        panel(i)->setPosition(GetPosFromEllipseAngle(m_shape.ellipse, angle));
        // Set before the turn runs, because the turn takes the z-order it finds as its base.
        panel(i)->setZOrder(kSideZOrder);
        auto* turn =
            KxMoveEllipseByScale::create(kSecondsPerTurn, m_shape.ellipse, kFullTurn, kFrontZOrder, 1, kScalePerPoint);
        panel(i)->runAction(tagged(kTurnTag, repeatForever(turn)));
    }
}

void SlotRing::stop() {
    for (const Slot& slot : m_slots) {
        slot.panel->stopAllActions();
        slot.panel->setVisible(false);
    }
}

void SlotRing::advance(float seconds) {
    for (const Slot& slot : m_slots) {
        // A turn takes 50 seconds, so 12.5 seconds carry a slot a quarter of the way round. Panels
        // without a turn are passed over.
        if (engine::Action* turn = slot.panel->renderer()->actionByTag(kTurnTag)) turn->step(seconds);
    }
}

int SlotRing::indexOf(const std::string& name) const {
    for (int i = 0; i < size(); ++i) {
        if (panel(i)->name() == name) return i;
    }
    return -1;
}

void SlotRing::showCards(const CardList& cards, FreeMark mark) {
    // Cards beyond the last slot are not shown.
    const int count = std::min<int>(size(), std::ssize(cards));
    for (int i = 0; i < count; ++i) picture(i)->showCard(cards[i]);
    showFilled(count, mark);
}

void SlotRing::showProps(const std::vector<int>& propIds) {
    const int count = std::min<int>(size(), std::ssize(propIds));
    for (int i = 0; i < count; ++i) picture(i)->showProp(propIds[i]);
    showFilled(count, FreeMark::Bottom);
}

void SlotRing::hideFree(int filled) {
    // A full ring has no free slot, and the index would lie past the end.
    if (filled >= size()) return;
    const LayoutBinder slot(panel(filled));
    FlickerEffect(slot.has("Bottom") ? slot.widget("Bottom") : panel(filled), false);
    FlickerEffect(picture(filled), false);
    panel(filled)->setVisible(false);
}

void SlotRing::showFilled(int count, FreeMark mark) {
    for (int i = 0; i < size(); ++i) {
        const LayoutBinder slot(panel(i));
        if (i >= count) picture(i)->showCard(nullptr);
        // With three cards in a ring of eight, panels 0 to 2 hold cards, panel 3 is shown as the
        // free one and 4 to 7 are hidden. When the count equals the size, no panel is free and
        // nothing is set flickering.
        panel(i)->setVisible(i <= count);
        slot.optional().setVisible("SelectEffect", i < count);
        const bool free = i == count;
        FlickerEffect(slot.has("Bottom") ? slot.widget("Bottom") : panel(i), free && mark == FreeMark::Bottom);
        if (free && mark == FreeMark::Picture) {
            FlickerEffect(picture(i), true);
        } else if (IsFlickering(picture(i))) {
            // A picture that flickered while empty is steady again once it holds a card, or the new card would blink.
            FlickerEffect(picture(i), false);
            picture(i)->setOpacity(255);
        }
    }
}
