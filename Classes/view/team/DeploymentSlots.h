#pragma once

#include "engine/core/Object.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class UIImageViewEx;

/// The formation editor's ten card slots, which can be tapped, or held and dragged onto one another.
///
/// A slot's name says where it is, and its tag which card it shows. Two that are swapped exchange their names.
class DeploymentSlots : public engine::Object {
public:
    static constexpr int kColumns = 5;
    enum Row { kMainRow, kSubstituteRow };

    /// `onTap` is given the card's id, or 0 for an empty slot.
    DeploymentSlots(const LayoutBinder& panel, const engine::Callback<int>& onTap, const engine::Callback<>& onSwap);

    /// 0 for an empty slot.
    int cardAt(int column, Row row) const;
    /// A card that is not in the bag leaves the slot empty.
    void show(int column, Row row, int cardId);
    /// Empties a slot of a column that no formation uses, and takes it out of sight.
    void hide(int column, Row row);
    /// Changes the slot that was tapped last.
    void fillChosen(int cardId);

private:
    engine::Widget* slotAt(int column, Row row) const { return m_panel.widget({"item%d_%d", column, row}); }
    static void fill(engine::Widget& slot, int cardId);
    /// An image widget in the layout's placeholder stead, with its name and place, that reports a long press.
    static UIImageViewEx* rebuild(engine::Widget& placeholder);

    void onPush(engine::Widget* slot);
    void onMove(engine::Widget* slot);
    void onLift(engine::Widget* slot, bool isClick);
    void startDrag(engine::Widget& slot);
    void drop(engine::Widget& slot);
    engine::Widget* slotUnder(const engine::Widget& dragged) const;
    void glideToStart(engine::Widget& slot);

    LayoutBinder m_panel;
    engine::Callback<int> m_onTap;
    engine::Callback<> m_onSwap;
    engine::Weak<engine::Widget> m_chosen;
    /// Where the slot under the finger was when it was touched.
    engine::Point m_start;
    /// In world space; a lifted card follows the finger from here on.
    engine::Point m_lastTouch;
    bool m_dragging = false;
};
