#pragma once

#include <vector>

#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct Treasure;

/// The dialog in which a prop is used. Add it, then call `uiInit`.
class UsePropPage : public engine::WidgetLayer {
public:
    /// `node` is what opened the dialog.
    static UsePropPage* create(int treasureId, engine::Node* node) {
        return engine::create<UsePropPage>(treasureId, node);
    }
    bool init(int treasureId, engine::Node* node);

    /// What opened the dialog, while it lasts.
    engine::Node* node() const { return m_node; }

    /// Draws the prop and what it would act on, as they are now.
    void uiInit();
    /// Shows how many would be left after the use, and whether there can be one.
    void nextNumLAAndUseBtnInit(int next, bool usable);

private:
    struct Gauge;

    /// The stamina or energy gauge of a prop that refills one, as the player has it now.
    void showGauges();
    void showGauge(const Gauge& gauge, int held);
    void showCards(const Treasure& prop, int held);
    void use();

    LayoutBinder m_layout;
    int m_treasureId = 0;
    engine::Weak<engine::Node> m_node;
};
