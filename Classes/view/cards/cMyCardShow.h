#pragma once

#include "Classes/view/cards/CardGrid.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

enum class eMyCardShowFrom { StandAlone = 0, ExtrasTab = 1 };

/// The player's cards in a sortable grid: a tab of the card page, or a page for picking one.
class cMyCardShow : public engine::WidgetLayer {
public:
    static cMyCardShow* create(eMyCardShowFrom from) { return engine::create<cMyCardShow>(from); }
    bool init(eMyCardShowFrom from);

    void LoadCards(const CardList& cards);
    /// A tap then goes to the listener instead of opening the card's details. The widget's tag is the player card id.
    void addItemClickEventListener(const engine::Widget::Listener& listener) { m_onItemClick = listener; }
    /// Takes the sort pop-up's answer.
    void Sort(int index);

private:
    void onCardTapped(engine::Widget* card);

    LayoutBinder m_layout;
    CardGrid m_grid;
    /// The choice made in this page. The one that a list was loaded with is read anew each time.
    CardSortChoice m_sort = CardSortChoice::unmade("mycardshowsort");
    engine::Widget::Listener m_onItemClick;
};
