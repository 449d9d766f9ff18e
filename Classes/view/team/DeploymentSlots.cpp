/*
 * Replaces the layout's placeholders with slots that show cards and handle taps and drags. A touch
 * starts in onPush, which notes where the slot and the finger are; a long press starts the drag,
 * onMove follows the finger, and onLift either drops the card or reports a tap. The state is kept
 * in the widgets, and slots are looked up by name, so a swap exchanges names and places while the
 * tags, and with them the cards, stay on their widgets. m_chosen remembers the tapped widget for a
 * later fillChosen.
 */
#include "Classes/view/team/DeploymentSlots.h"

#include "Classes/model/GameData.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

using namespace engine::actions;
using engine::Point;
using engine::Widget;

namespace {

// Negative as an int, so it cannot be mistaken for a card's id: fill accepts only ids above 0.
constexpr int kEmptyMark = static_cast<int>(0xAEB32C03);
constexpr int kPictureTag = 1;
constexpr float kCardScale = 0.7f;
constexpr float kLiftedScale = 0.8f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kGlideSeconds = 0.2f;
/// From a slot's position; a card is dropped on the slot whose box holds the middle of its own.
constexpr engine::Size kDropBox{100, 125};

int cardOf(const Widget& slot) {
    return slot.tag() == kEmptyMark ? 0 : slot.tag();
}

// Scales the picture alone, which leaves the slot's own position and size untouched. The circle of
// an empty slot is not scaled.
void scaleCard(const Widget& slot, float scale) {
    if (engine::Node* picture = slot.renderer()->childByTag(kPictureTag); picture && cardOf(slot) != 0) {
        picture->runAction(scaleTo(kLiftSeconds, scale));
    }
}

}  // namespace

DeploymentSlots::DeploymentSlots(const LayoutBinder& panel, const engine::Callback<int>& onTap,
                                 const engine::Callback<>& onSwap)
    : m_panel(panel), m_onTap(onTap), m_onSwap(onSwap) {
    for (int column = 0; column < kColumns; ++column) {
        for (const Row row : {kMainRow, kSubstituteRow}) {
            Widget* placeholder = slotAt(column, row);
            if (!placeholder) continue;
            // The new widget takes over the placeholder's name, so slotAt finds it from here on.
            UIImageViewEx* slot = rebuild(*placeholder);
            fill(*slot, 0);
            slot->onPush({this, &DeploymentSlots::onPush});
            slot->addLongTouchEvent({this, [this](Widget* held) { startDrag(*held); }});
            slot->onMove({this, &DeploymentSlots::onMove});
            slot->onRelease({this, [this](Widget* lifted) { onLift(lifted, true); }});
            slot->onCancel({this, [this](Widget* lifted) { onLift(lifted, false); }});
        }
    }
}

int DeploymentSlots::cardAt(int column, Row row) const {
    const Widget* slot = slotAt(column, row);
    return slot ? cardOf(*slot) : 0;
}

void DeploymentSlots::show(int column, Row row, int cardId) {
    Widget* slot = slotAt(column, row);
    if (!slot) return;
    slot->setVisible(true);
    fill(*slot, cardId);
}

void DeploymentSlots::hide(int column, Row row) {
    // Emptied first so that cardAt gives 0 for a slot out of sight. show also makes the slot
    // visible, so the hiding has to come after it.
    show(column, row, 0);
    if (Widget* slot = slotAt(column, row)) slot->setVisible(false);
}

void DeploymentSlots::fillChosen(int cardId) {
    if (m_chosen) fill(*m_chosen, cardId);
}

void DeploymentSlots::fill(Widget& slot, int cardId) {
    const stCard* card = cardId > 0 ? g_GetCardBag()->GetCardByID(cardId) : nullptr;
    // An id that is not in the bag is not kept: the slot then counts as empty.
    slot.setTag(card ? cardId : kEmptyMark);
    slot.renderer()->removeChildByTag(kPictureTag);

    // The name ends in the row, so an empty "item3_1" gets the picture setcircle1.png.
    const char rowDigit = slot.name().back();
    engine::Sprite* picture =
        card ? cCardSprite::Create(card->icon, eCardForm::Card)
             : engine::Sprite::create(std::string("content/ui/deployment/setcircle") + rowDigit + ".png");
    // The tag is already set, so a slot without a picture still reports its card.
    if (!picture) return;
    picture->setScale(card ? kCardScale : 1);
    picture->setPosition(slot.size().width / 2, slot.size().height / 2);
    slot.addNode(picture, 0, kPictureTag);
}

UIImageViewEx* DeploymentSlots::rebuild(Widget& placeholder) {
    UIImageViewEx* slot = UIImageViewEx::create();
    slot->setName(placeholder.name());
    slot->setAnchor({0, 0});
    slot->setIgnoresSize(false);
    slot->setSize(placeholder.size());
    slot->setPosition(placeholder.position());
    slot->setZOrder(placeholder.zOrder());
    slot->setTouchEnabled(true);
    // Read before the removal, after which the placeholder no longer has a parent.
    Widget* parent = placeholder.parent();
    placeholder.removeFromParent();
    parent->addChild(slot);
    return slot;
}

// Only a long press picks a card up: a finger that slides before then lets the slot be.

void DeploymentSlots::onPush(Widget* slot) {
    // The place to glide back to, and after a swap the new place of the other slot.
    m_start = slot->position();
    m_lastTouch = slot->touchStart();
    m_dragging = false;
}

void DeploymentSlots::startDrag(Widget& slot) {
    // A repeated long-press event within one touch does not start the animation again.
    if (!std::exchange(m_dragging, true)) scaleCard(slot, kLiftedScale);
}

void DeploymentSlots::onMove(Widget* slot) {
    // The touch is recorded even before the drag starts. Otherwise the card would jump by the
    // distance the finger had slid until then.
    const Point last = std::exchange(m_lastTouch, slot->touchLocation());
    if (!m_dragging || cardOf(*slot) == 0) return;
    const engine::Node& space = *slot->parent()->renderer();
    // Both points are converted to the parent's space and just their difference is added, so the
    // finger keeps its hold on the same spot of the card.
    slot->setPosition(slot->position() + space.toNodeSpace(m_lastTouch) - space.toNodeSpace(last));
    slot->setZOrder(1);
}

void DeploymentSlots::onLift(Widget* slot, bool isClick) {
    // A cancelled touch still drops a lifted card, but does not count as a tap. A long press on an
    // empty slot ends as neither.
    if (m_dragging) {
        if (cardOf(*slot) != 0) drop(*slot);
    } else if (isClick) {
        m_chosen = slot;
        m_onTap(cardOf(*slot));
    }
}

void DeploymentSlots::drop(Widget& slot) {
    scaleCard(slot, kCardScale);
    Widget* other = slotUnder(slot);
    if (!other) return glideToStart(slot);

    // If item0_0 is dropped on item2_1, the dragged widget becomes item2_1 and takes its place,
    // while the other becomes item0_0 and glides to m_start.
    const std::string oldName = slot.name();
    slot.setName(other->name());
    slot.setPosition(other->position());
    slot.setZOrder(0);
    other->setName(oldName);
    if (cardOf(*other) == 0) fill(*other, 0);  // for its new row
    glideToStart(*other);
    // The names are already exchanged, so cardAt gives the new order although the other slot is
    // still gliding.
    m_onSwap();
}

Widget* DeploymentSlots::slotUnder(const Widget& dragged) const {
    // Half the drop box from the slot's position: a card at (200, 100) is tested with (250,
    // 162.5).
    const Point middle = dragged.position() + Point{kDropBox.width / 2, kDropBox.height / 2};
    for (int column = 0; column < kColumns; ++column) {
        for (const Row row : {kMainRow, kSubstituteRow}) {
            Widget* slot = slotAt(column, row);
            // Hidden slots are no targets, or a card could vanish into a column that is out of
            // use.
            if (!slot || slot == &dragged || !slot->isVisible()) continue;
            if (engine::Rect{slot->position(), kDropBox}.contains(middle)) return slot;
        }
    }
    return nullptr;
}

void DeploymentSlots::glideToStart(Widget& slot) {
    // The panel is disabled until the slot arrives, so that no new touch starts in the middle of
    // the glide.
    slot.parent()->setEnabled(false);
    // The place is captured by value, so the arrival does not depend on what m_start holds by
    // then.
    const auto onArrival = [&slot, place = m_start] {
        slot.setPosition(place);
        slot.setZOrder(0);
        slot.parent()->setEnabled(true);
    };
    slot.runAction(sequence({easeExponentialOut(moveTo(kGlideSeconds, m_start)), call({&slot, onArrival})}));
}
