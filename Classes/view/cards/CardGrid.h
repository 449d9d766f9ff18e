#pragma once

#include <unordered_map>

#include "Classes/logic/cards/CardSort.h"
#include "engine/widget/ScrollPanel.h"

/// Fills a layout's scroll view with cards. A card's cell is named "card<player card id>" and has that id as its tag
/// and the card's icon as its action tag. Only the cells in view are drawn.
///
///     m_grid.attach(layout.scrollPanel("ScrollView"), CardGrid::Style::Heads, {this, &Page::OnSelect});
///     m_grid.show(cards, m_sort.value());
class CardGrid {
public:
    using Listener = engine::Widget::Listener;

    enum class Style {
        Heads,  ///< Four heads to a row of 640 x 103, with quality and level.
        Cards,  ///< Three whole cards to a row of 576 x 256, with quality, level and a mark for those in action.
    };

    /// The grid must live as long as the view. A long touch that has a listener does not also count as a tap.
    void attach(engine::ScrollPanel* view, Style style, Listener onTap, Listener onLongTouch = {});
    /// Keeps room for one more card after the last.
    void setSpareCell(bool spare) { m_spareCell = spare; }

    /// Lists these cards, from the top, in the order of `g_SortCards`, in sight and touchable. A card that was listed
    /// before keeps its cell and the marks and colour the screen gave it, and has its level brought up to date. The
    /// cells of cards that are not in the list are left as they are: a screen that wants a clean grid hides them all
    /// first.
    void show(CardList cards, int sortChoice = 0);
    void sort(int choice) { show(m_cards, choice); }
    /// Takes one card out; the others close up.
    void remove(int playerCardId);
    /// Every cell goes out of sight and takes no touches, until its card is listed again.
    void hideAll() const;
    /// The player's cards whose cells are in sight, from the cell made last to the one made first.
    CardList shownCards() const;

    const CardList& cards() const { return m_cards; }
    /// Null for a card that is not listed; the two setters then do nothing.
    engine::Widget* cell(int playerCardId) const;
    /// Darkens a card, which can still be touched.
    void setDimmed(int playerCardId, bool dimmed) const;
    /// An unusable card is dark and takes no touches.
    void setUsable(int playerCardId, bool usable) const;

    /// What the screens do when the grid is scrolled against its bottom: a list shorter than the view goes back to the
    /// top. The view never lets its container be shorter, so this only holds what a list of this size would want.
    static void keepShortListAtTop(engine::Widget* view);

private:
    engine::Widget* addCell(const stCard& card);
    void layOut();

    engine::Ref<engine::ScrollPanel> m_view;
    Style m_style = Style::Heads;
    bool m_spareCell = false;
    CardList m_cards;
    std::unordered_map<int, engine::Ref<engine::Widget>> m_cells;
    Listener m_onTap;
    Listener m_onLongTouch;
    bool m_longTouched = false;
};
