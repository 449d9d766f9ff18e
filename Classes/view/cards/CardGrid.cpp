/*
 * Keeps one cell per card id and reuses it from one listing to the next. `show` sorts the cards,
 * makes the cells that are missing and lets `layOut` place them. `m_cards` holds the current list
 * in order, while `m_cells` may hold more, as cells of cards no longer listed stay there. Each
 * card in `m_cards` has a cell, which `layOut` relies on. `attach` has to come before `show`.
 */
#include "Classes/view/cards/CardGrid.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardMarks.h"
#include "common/text/StringFormat.h"
#include "engine/widget/LabelWidget.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace {

constexpr float kContentWidth = 550;
constexpr engine::Color3 kDimmed{112, 112, 112};

// The level text is left empty because `show` fills it in. It looks the label up by the name
// "Level" without a null check, so each cell maker must provide one.
UIImageViewEx* makeHead(const stCard& card) {
    UIImageViewEx* cell = g_CreateCardImage(card.icon, eCardForm::Head, eCardBGForm::Normal);
    g_AddQualityBadge(*cell, card.qualityId);
    g_AddLevelBadge(*cell, {}, cell->bounds().origin + engine::Point{0, 2});
    return cell;
}

UIImageViewEx* makeWholeCard(const stCard& card) {
    UIImageViewEx* cell = g_CreateCardImage(card.icon, eCardForm::Card);
    const float width = cell->size().width;
    g_AddQualityBadge(*cell, card.qualityId, -70);

    auto* level = engine::create<engine::LabelWidget>();
    level->setName("Level");
    level->setFontName(kGameFont);
    level->setFontSize(30);
    level->setAnchor({0, 1});
    level->setPosition({-width / 2 + 40, -88});
    cell->addChild(level);

    // Decided once, when the cell is made; a later `show` reuses the cell with the marks it has.
    if (g_IsCardInAction(card.playerCardId)) {
        g_AddCardMark(*cell, g_GetUICommonName("chuzhanzhong.png"), {width / 4 - 30, -40}, {0.5f, 0.5f}, 0.8f);
    }
    return cell;
}

/// What tells the grid's styles apart.
struct Look {
    size_t columns;
    // Centre of the first column; `pitch` is the distance between centres. Whole cards thus sit at
    // x 105, 288 and 471.
    float firstX;
    engine::Size pitch;
    const char* levelFormat;
    UIImageViewEx* (*makeCell)(const stCard&);
};

Look lookOf(CardGrid::Style style) {
    if (style == CardGrid::Style::Heads) return {4, 96, {150, 103}, "Lv%d", makeHead};
    return {3, 105, {183, 256}, "LV%d", makeWholeCard};
}

}  // namespace

void CardGrid::attach(engine::ScrollPanel* view, Style style, Listener onTap, Listener onLongTouch) {
    m_view = view;
    m_style = style;
    m_onTap = std::move(onTap);
    m_onLongTouch = std::move(onLongTouch);
    if (view) view->setCullsChildren(true);
}

void CardGrid::keepShortListAtTop(engine::Widget* view) {
    auto* scroll = dynamic_cast<engine::ScrollPanel*>(view);
    if (scroll && scroll->size().height > scroll->innerSize().height) scroll->scrollToTop();
}

void CardGrid::show(CardList cards, int sortChoice) {
    if (!m_view) return;
    g_SortCards(cards, sortChoice);
    m_cards = std::move(cards);

    for (const stCard* card : m_cards) {
        // `operator[]` inserts an empty reference for an id not seen before, so a null cell here
        // means a new card.
        engine::Ref<engine::Widget>& cell = m_cells[card->playerCardId];
        if (!cell) cell = addCell(*card);
        cell->setVisible(true);
        // This also lifts the touch block of `setUsable`, but not its dark colour. A screen that
        // wants the card to stay unusable calls `setUsable` again after `show`.
        cell->setTouchEnabled(true);
        cell->find<engine::LabelWidget>("Level")->setText(
            nsCommon::StringFormat(lookOf(m_style).levelFormat, card->level));
    }
    layOut();
    m_view->scrollToTop();
}

void CardGrid::remove(int playerCardId) {
    // The extracted node still owns the cell, so it stays alive while it is taken off its parent.
    // An unknown id yields an empty node and changes nothing.
    const auto removed = m_cells.extract(playerCardId);
    if (!removed) return;
    removed.mapped()->removeFromParent();
    std::erase_if(m_cards, [=](const stCard* card) { return card->playerCardId == playerCardId; });
    layOut();
}

void CardGrid::hideAll() const {
    for (const auto& [id, cell] : m_cells) {
        cell->setVisible(false);
        cell->setTouchEnabled(false);
    }
}

CardList CardGrid::shownCards() const {
    CardList cards;
    if (!m_view) return cards;
    const auto& children = m_view->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The view may have other children. Comparing the cell found under the tag with the child
        // itself rules out one that merely carries the same number.
        if (!(*child)->isVisible() || cell((*child)->tag()) != child->get()) continue;
        if (stCard* card = g_GetCardBag()->GetCardByID((*child)->tag())) cards.emplace_back(card);
    }
    return cards;
}

engine::Widget* CardGrid::addCell(const stCard& card) {
    UIImageViewEx* cell = lookOf(m_style).makeCell(card);
    cell->setName("card" + std::to_string(card.playerCardId));
    cell->setTag(card.playerCardId);
    cell->setActionTag(card.icon);
    cell->setTouchEnabled(true);
    // Push clears the flag, a long touch sets it, and release reads it. Without the reset, one
    // long touch would swallow the taps after it.
    cell->onPush([this] { m_longTouched = false; });
    cell->onRelease([this](engine::Widget* touched) {
        if (!m_longTouched) m_onTap(touched);
    });
    if (m_onLongTouch) {
        cell->addLongTouchEvent([this](engine::Widget* touched) {
            m_longTouched = true;
            m_onLongTouch(touched);
        });
    }
    m_view->addChild(cell);
    return cell;
}

void CardGrid::layOut() {
    const Look look = lookOf(m_style);
    // Rounds up to whole rows. Six whole cards take (6 + 2) / 3 = 2 rows; with the spare cell it
    // is (7 + 2) / 3 = 3.
    const size_t rows = (m_cards.size() + (m_spareCell ? 1 : 0) + look.columns - 1) / look.columns;
    const float height = look.pitch.height * static_cast<float>(rows);
    m_view->setInnerSize({kContentWidth, height});
    m_view->setTouchEnabled(height > m_view->size().height);

    // Taken from the real container, which can be taller than `height`, so short lists still start
    // at the top. With a container 512 high, whole cards have row centres at 384 and 128.
    const float firstY = m_view->innerSize().height - look.pitch.height / 2;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const auto column = static_cast<float>(i % look.columns);
        const auto row = static_cast<float>(i / look.columns);
        cell(m_cards[i]->playerCardId)
            ->setPosition({look.firstX + column * look.pitch.width, firstY - row * look.pitch.height});
    }
}

engine::Widget* CardGrid::cell(int playerCardId) const {
    const auto found = m_cells.find(playerCardId);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void CardGrid::setDimmed(int playerCardId, bool dimmed) const {
    if (engine::Widget* card = cell(playerCardId)) card->setColor(dimmed ? kDimmed : engine::colors::kWhite);
}

void CardGrid::setUsable(int playerCardId, bool usable) const {
    setDimmed(playerCardId, !usable);
    if (engine::Widget* card = cell(playerCardId)) card->setTouchEnabled(usable);
}
