#pragma once

#include <vector>

#include "tavixsupport/ui/view/KxTableViewEx.h"

/// The strip in which the player picks the cards that a healing or reviving prop is used on.
class LifePropTableView : public engine::Layer, public KxTableViewDataSourceEx, public KxTableViewDelegateEx {
public:
    /// Hears, after each tap, how many more cards may be picked and whether any is.
    using Listener = engine::Callback<int, bool>;

    /// `allowed` is the number of props at hand. With `servesAll`, one of them does for every card.
    static LifePropTableView* create(engine::Rect view, std::vector<int> cardIds, int allowed, bool servesAll,
                                     const Listener& onChange) {
        return engine::create<LifePropTableView>(view, std::move(cardIds), allowed, servesAll, onChange);
    }
    bool init(engine::Rect view, std::vector<int> cardIds, int allowed, bool servesAll, const Listener& onChange);

    const std::vector<int>& cardIds() const { return m_cardIds; }
    /// For each of `cardIds`, 1 when it is picked.
    const std::vector<int>& flags() const { return m_flags; }

    engine::Size cellSizeForTable(KxTableViewEx* table) override;
    engine::TableCell* tableCellAtIndex(KxTableViewEx* table, unsigned index) override;
    unsigned numberOfCellsInTableView(KxTableViewEx* table) override;
    void tableCellTouched(KxTableViewEx* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

private:
    void toggle(unsigned index);

    std::vector<int> m_cardIds;
    std::vector<int> m_flags;
    int m_allowed = 0;
    bool m_servesAll = false;
    Listener m_onChange;
};
