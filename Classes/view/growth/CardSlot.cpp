/*
 * Places a picture widget on a growth screen and keeps its tag, its picture and its touch state in
 * step. Cards and props both pass through show(), so the three change together. The flicker
 * functions take any widget and find their own action again by its tag.
 */
#include "Classes/view/growth/CardSlot.h"

#include "Classes/model/stCard.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/action/Actions.h"

namespace {

constexpr int kEmpty = -1;
constexpr float kStarY = 20;
constexpr float kStarPitch = 40;
constexpr int kFlickerTag = 100;

}  // namespace

engine::Ref<CardSlot> CardSlot::addTo(engine::Widget* parent, const char* name, const Look& look,
                                      const engine::Callback<>& onTap) {
    auto slot = engine::make<CardSlot>();
    slot->m_look = look;
    slot->m_onTap = onTap;
    slot->setName(name);
    slot->setTag(kEmpty);
    slot->setPosition(look.position);
    slot->setZOrder(look.zOrder);
    slot->setScale(look.scale);
    slot->onRelease([onTap] { onTap(); });
    // The slot is returned even without a parent, so the caller can go on using it unseen.
    if (parent) parent->addChild(slot);
    return slot;
}

void CardSlot::showCard(const stCard* card) {
    if (!card) return show(kEmpty, nullptr);
    cCardSprite* picture = cCardSprite::Create(card->icon, m_look.form);
    if (const Stars& stars = m_look.stars; stars.scale > 0)
        g_AddStars(*picture, card->star, card->maxStar, {stars.firstX, kStarY}, kStarPitch, stars.scale);
    show(card->playerCardId, picture);
}

void CardSlot::showProp(int propId) {
    show(propId, cCardSprite::Create(propId, m_look.form));
}

void CardSlot::show(int id, engine::Sprite* picture) {
    setTag(id);
    ReplaceSprite(picture);
    // A tap needs both something to show and someone to tell, so an emptied slot stops taking
    // touches.
    setTouchEnabled(picture && m_onTap);
}

void FlickerEffect(engine::Widget* widget, bool on) {
    using namespace engine::actions;
    if (!widget) return;
    if (!on) {
        widget->renderer()->stopActionByTag(kFlickerTag);
    } else if (!widget->renderer()->actionByTag(kFlickerTag)) {
        // Half a second down to 200 and half a second back to 255, so one pulse lasts a second.
        widget->runAction(tagged(kFlickerTag, repeatForever(sequence({fadeTo(0.5f, 200), fadeTo(0.5f, 255)}))));
    }
}

bool IsFlickering(const engine::Widget* widget) {
    return widget && widget->renderer()->actionByTag(kFlickerTag);
}
