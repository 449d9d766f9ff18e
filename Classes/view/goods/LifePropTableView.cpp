/*
 * Draws a horizontal strip of cards and keeps a flag of 0 or 1 for each, matched to the card ids
 * by index. A tap flips a flag and adjusts the number of picks left; the table is then redrawn
 * from the flags and the listener is told the new state.
 */
#include "Classes/view/goods/LifePropTableView.h"

#include <algorithm>

#include "Classes/model/GameData.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/control/TableCell.h"

namespace {

constexpr engine::Size kCardSize{76, 104};
constexpr float kCardGap = 10;
constexpr size_t kMinCells = 4;

void addAtOrigin(engine::Node& cell, engine::Node* part) {
    if (!part) return;
    part->setAnchor({0, 0});
    cell.addChild(part);
}

}  // namespace

bool LifePropTableView::init(engine::Rect view, std::vector<int> cardIds, int allowed, bool servesAll,
                             const Listener& onChange) {
    m_cardIds = std::move(cardIds);
    m_flags.assign(m_cardIds.size(), 0);
    m_allowed = allowed;
    m_servesAll = servesAll;
    m_onChange = onChange;

    KxTableViewEx* table = KxTableViewEx::create(this, view.size);
    table->setDirection(engine::ScrollDirection::Horizontal);
    table->setPosition(view.origin);
    table->setDelegate(this);
    addChild(table);
    table->reloadData();
    return true;
}

engine::Size LifePropTableView::cellSizeForTable(KxTableViewEx*) {
    return {kCardSize.width + kCardGap, kCardSize.height};
}

unsigned LifePropTableView::numberOfCellsInTableView(KxTableViewEx*) {
    // Short lists are padded with blank cells: 2 cards still give 4 cells. An index can therefore
    // lie past the end of m_cardIds, which is why tableCellAtIndex and tableCellTouched both test
    // it.
    return std::max(m_cardIds.size(), kMinCells);
}

engine::TableCell* LifePropTableView::tableCellAtIndex(KxTableViewEx* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableCell::create();
    // A reused cell still holds the pictures of the card it showed before.
    cell->removeAllChildren();

    const stCard* card = index < m_cardIds.size() ? g_GetCardBag()->GetCardByID(m_cardIds[index]) : nullptr;
    if (!card) return cell;
    addAtOrigin(*cell, cCardSprite::Create(card->icon, eCardForm::Strip, eCardBGForm::None));
    if (engine::Sprite* mark = engine::Sprite::create("content/ui/propPage/cardOver.png")) {
        mark->setTag(static_cast<int>(index));
        mark->setVisible(m_flags[index]);
        addAtOrigin(*cell, mark);
    }
    return cell;
}

void LifePropTableView::tableCellTouched(KxTableViewEx* table, engine::TableCell* cell) {
    if (cell->index() >= m_cardIds.size()) return;
    toggle(cell->index());

    // The offset is put back after the reload so that the strip stays where the player scrolled
    // it.
    const engine::Point offset = table->contentOffset();
    table->reloadData();
    table->setContentOffset(offset);
    m_onChange(m_allowed, std::ranges::count(m_flags, 1) > 0);
}

// Unpicking is always possible and gives a pick back, while picking needs at least one left. With
// m_servesAll a tap costs one and sets every flag: with 3 allowed and 5 cards, the first tap
// leaves 2 and picks all 5, and the next tap on any of them clears all 5 and returns to 3.
void LifePropTableView::toggle(unsigned index) {
    const int picked = !m_flags[index];
    if (picked && m_allowed < 1) return;
    m_allowed += picked ? -1 : 1;
    m_flags[index] = picked;
    if (m_servesAll) std::ranges::fill(m_flags, picked);
}
