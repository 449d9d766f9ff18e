#pragma once

#include <span>
#include <vector>

#include "Classes/logic/cards/CardSort.h"
#include "Classes/view/growth/CardSlot.h"
#include "tavixsupport/ui/action/KxMoveEllipseBy.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The slots that circle a main card. They fill in order, and the first free one shows where the next choice goes.
class SlotRing {
public:
    struct Shape {
        stEllipsePara ellipse;
        /// Where each slot starts, in even steps round the ellipse.
        std::span<const int> steps;
        /// The slots' panels in the layout are numbered from `firstNumber`.
        const char* namePattern;
        int firstNumber;
        CardSlot::Look picture;
    };

    /// `onTap` is given the index of a filled slot.
    void attach(const LayoutBinder& layout, const Shape& shape, const engine::Callback<int>& onTap = {});

    /// Sets the slots turning from their starting places.
    void start();
    /// Stops and hides the slots.
    void stop();
    /// Turns the ring as far as it would go by itself in this time.
    void advance(float seconds);

    /// What flickers on the first free slot: its "Bottom" (or the slot itself when it has none), or its empty picture.
    enum class FreeMark { Bottom, Picture };

    void showCards(const CardList& cards, FreeMark mark = FreeMark::Bottom);
    void showProps(const std::vector<int>& propIds);
    /// Hides the first free slot, and stops its flicker.
    void hideFree(int filled);

    int size() const { return static_cast<int>(m_slots.size()); }
    /// The index of the slot whose panel has this name, or -1.
    int indexOf(const std::string& name) const;
    engine::Widget* panel(int index) const { return m_slots[index].panel; }
    CardSlot* picture(int index) const { return m_slots[index].picture; }

private:
    struct Slot {
        engine::Ref<engine::Widget> panel;
        engine::Ref<CardSlot> picture;
    };

    void showFilled(int count, FreeMark mark);

    Shape m_shape{};
    std::vector<Slot> m_slots;
};
