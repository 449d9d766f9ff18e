/*
 * Shows one card of a row at a time and slides to the next by timer or swipe. The row comes from
 * `m_cards` or `m_offers`, depending on which `init` ran, and an empty `m_offers` marks the first
 * case. Offers move by timer only and open a detail page when touched; the player's own cards can
 * be swiped and report each change through `m_onChanged`.
 */
#include "Classes/view/cards/CardPagePanel.h"

#include "Classes/util/Nodes.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/CardPanel.h"
#include "engine/action/Actions.h"

namespace {

constexpr float kOwnCardSeconds = 5;
constexpr float kOfferSeconds = 1.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSwipeDistance = 20;
// The shown card alternates between two tags, so the leaving and the arriving card differ during a
// slide.
constexpr int kFirstTag = 1;
constexpr int kSecondTag = 2;

}  // namespace

CardPagePanel* CardPagePanel::create(const std::vector<engine::Ref<stCard>>& cards, const Changed& onChanged,
                                     bool autoSlide, bool skipMarked) {
    return engine::create<CardPagePanel>(cards, onChanged, autoSlide, skipMarked);
}

CardPagePanel* CardPagePanel::create(const std::vector<ContractCard>& cards) {
    return engine::create<CardPagePanel>(cards);
}

bool CardPagePanel::init(const std::vector<engine::Ref<stCard>>& cards, const Changed& onChanged, bool autoSlide,
                         bool skipMarked) {
    m_cards = cards;
    if (skipMarked) std::erase_if(m_cards, [](const stCard* card) { return card->marked == 1; });
    m_onChanged = onChanged;
    if (!m_cards.empty()) start(autoSlide ? kOwnCardSeconds : 0);
    // Tests the list as given, not the filtered copy: if each card is marked, the panel is still
    // made, with none on show.
    return !cards.empty();
}

bool CardPagePanel::init(const std::vector<ContractCard>& cards) {
    m_offers = cards;
    if (!m_offers.empty()) start(kOfferSeconds);
    return !cards.empty();
}

void CardPagePanel::start(float slideInterval) {
    setAnchor({0.5f, 0.5f});
    setSize(CardPanel::kSize);
    setClipping(true);
    addShownCard(kFirstTag);
    m_slideInterval = slideInterval;
    // An interval of 0 turns the timer off, so the cards then move by swipe alone.
    setUpdateEnabled(slideInterval > 0);
}

void CardPagePanel::addShownCard(int tag) {
    const bool offered = !m_offers.empty();
    m_shown =
        offered ? CardPanel::create(&m_offers[m_index]) : CardPanel::create(m_cards[m_index], CardPanel::Mode::Stars);
    // A card whose picture cannot even be asked for leaves a gap in the row.
    if (!m_shown) m_shown = engine::make<Widget>();
    m_shown->setTag(tag);
    m_shown->setTouchEnabled(true);
    if (offered) {
        // The id is captured by value because `m_index` moves on while this card may still be
        // sliding out.
        m_shown->onRelease([cardId = m_offers[m_index].cardId] {
            g_AddToRunningScene(CardDetailPage::create(cardId, eDetailedType::Confirm, /*byCardKind=*/true));
        });
    }
    addChild(m_shown);
}

void CardPagePanel::slideTo(size_t index, Slide direction) {
    using namespace engine::actions;
    const engine::Point exit{CardPanel::kSize.width * static_cast<float>(direction), 0};

    // `addShownCard` overwrites `m_shown`, so the old card needs a reference of its own. Its
    // running actions are stopped first, or an unfinished slide in would work against the slide
    // out.
    const engine::Ref<Widget> leaving = m_shown;
    leaving->stopAllActions();
    leaving->runAction(sequence({moveTo(kSlideSeconds, exit), call({leaving.get(), &Widget::removeFromParent})}));

    m_index = index;
    addShownCard(leaving->tag() == kFirstTag ? kSecondTag : kFirstTag);
    // The new card enters from the side opposite the exit, so both travel the same way.
    m_shown->setPosition({-exit.x, 0});
    m_shown->runAction(moveTo(kSlideSeconds, {0, 0}));
    if (!m_cards.empty()) m_onChanged(m_cards[index]->playerCardId);
}

void CardPagePanel::update(float seconds) {
    // Time does not count while a finger holds the row; what had built up before is kept.
    if (m_held) return;
    m_sinceSlide += seconds;
    if (m_sinceSlide < m_slideInterval) return;
    m_sinceSlide = 0;
    // The timer wraps round: with 3 cards, index 2 is followed by 0. Swipes stop at either end.
    slideTo((m_index + 1) % cardCount(), Slide::Right);
}

void CardPagePanel::dragBegan(engine::Point point) {
    if (m_cards.empty()) return;
    m_held = true;
    m_swipeStartX = point.x;
}

bool CardPagePanel::dragMoved(engine::Point point) {
    if (!m_swipeStartX || std::abs(point.x - *m_swipeStartX) <= kSwipeDistance) return false;
    // Clearing the start allows one slide per drag. From x 300, a move to 279 is 21 leftwards and
    // brings the next card; further moves return false until the next `dragBegan`.
    const bool leftwards = point.x < *std::exchange(m_swipeStartX, std::nullopt);
    if (leftwards && m_index + 1 < cardCount()) slideTo(m_index + 1, Slide::Left);
    if (!leftwards && m_index > 0) slideTo(m_index - 1, Slide::Right);
    return true;
}

void CardPagePanel::dragEnded() {
    m_held = false;
    m_swipeStartX.reset();
}
