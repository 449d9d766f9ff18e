/*
 * Keeps one card at rest in the shown panel while the other panel waits empty. A slide fills the
 * waiting panel, moves both panels at once, and then exchanges their roles. A timer drives the
 * slides; a push stops it, and a swipe, a release or a cancelled touch starts it again for a full
 * rest.
 */
#include "Classes/view/hub/HeroCarousel.h"

#include "Classes/model/GameData.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardContentView.h"
#include "engine/action/Actions.h"

using engine::Widget;

namespace {

constexpr float kPanelScale = 0.85f;
constexpr float kRestSeconds = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSwipeDistance = 20;
constexpr float kRightOfScreen = 640;

}  // namespace

bool HeroCarousel::init(Widget* shown, Widget* other) {
    if (!shown || !other) return false;
    m_shown = shown;
    m_other = other;
    for (Widget* panel : {shown, other}) {
        // With the anchor in the corner, a position means the panel's left edge, on which the end
        // points in slide() rely.
        panel->setScale(kPanelScale);
        panel->setAnchor({0, 0});
        panel->setTouchEnabled(true);
        panel->onPush({this, &HeroCarousel::onPush});
        panel->onMove({this, &HeroCarousel::onMove});
        panel->onRelease({this, &HeroCarousel::onRelease});
        // A touch taken away, by a page opening over the hub say, lets the slides go on, or they would stop for good.
        panel->onCancel({this, &HeroCarousel::resumeSliding});
    }
    return true;
}

void HeroCarousel::start() {
    fill(*m_shown, *g_GetHeroCard());
    m_cardIndex = 0;
    resumeSliding();
}

void HeroCarousel::fill(Widget& panel, stCard& card) {
    panel.removeAllChildren();
    // The tag carries the card's id to onRelease, which opens the details from it.
    panel.setTag(card.playerCardId);
    if (auto* face = cCardContentView::create(&card, eCardForm::Big, true)) {
        face->setAnchor({0, 0});
        face->setPosition({0, 0});
        panel.addChild(face);
    }
}

void HeroCarousel::slide(Direction direction) {
    using namespace engine::actions;
    const int count = g_GetPlayer()->GetCardNumber();
    // A slide still under way refuses another, as finishSlide would otherwise exchange panels that
    // are both moving.
    if (!g_GetHeroCard() || count <= 1 || m_shown->renderer()->runningActionCount() > 0) return;
    // Adding the count keeps the index from going negative: with 5 cards, a step back from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    m_cardIndex = (m_cardIndex + direction + count) % count;
    stCard* card = g_GetPlayer()->GetCardByPos(m_cardIndex);
    if (!card) return;

    const float y = m_shown->position().y;
    const engine::Point left{-m_shown->size().width, y};
    const engine::Point right{kRightOfScreen, y};
    m_shown->runAction(
        sequence({moveTo(kSlideSeconds, direction == kNext ? right : left), call({this, &HeroCarousel::finishSlide})}));

    fill(*m_other, *card);
    m_other->setPosition(direction == kNext ? left : right);
    m_other->runAction(moveTo(kSlideSeconds, {0, y}));
}

void HeroCarousel::finishSlide() {
    // The panel that has just left becomes the spare one, and drops its card until the next slide
    // fills it.
    std::swap(m_shown, m_other);
    m_other->removeAllChildren();
}

void HeroCarousel::resumeSliding() {
    m_touching = false;
    schedule({this, &HeroCarousel::slideOn}, kRestSeconds);
}

void HeroCarousel::onPush() {
    unschedule({this, &HeroCarousel::slideOn});
    m_touching = true;
}

void HeroCarousel::onMove(Widget* panel) {
    const float moved = panel->touchLocation().x - panel->touchStart().x;
    if (!m_touching || std::abs(moved) < kSwipeDistance) return;
    slide(moved > 0 ? kNext : kPrevious);
    // This also clears m_touching, so the rest of the same touch neither slides again nor counts
    // as a tap.
    resumeSliding();
}

void HeroCarousel::onRelease(Widget* panel) {
    if (!m_touching) return;
    resumeSliding();
    if (auto* page = CardDetailPage::create(panel->tag(), eDetailedType::Confirm, false)) parent()->addChild(page);
}
