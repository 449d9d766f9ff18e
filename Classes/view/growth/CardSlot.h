#pragma once

#include "Classes/logic/cards/CardForms.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

struct stCard;

/// A place on a growth screen that shows a chosen card or stone, and can be tapped while it does.
class CardSlot : public UIImageViewEx {
public:
    /// A row of stars along the bottom of a card; none while the scale is 0.
    struct Stars {
        float firstX = 0;
        float scale = 0;
    };
    struct Look {
        engine::Point position;
        int zOrder = 0;
        float scale = 1;
        eCardForm form = eCardForm::Card;
        Stars stars = {0, 0};
    };

    /// Adds an empty slot to a widget of the layout, which may be missing.
    static engine::Ref<CardSlot> addTo(engine::Widget* parent, const char* name, const Look& look,
                                       const engine::Callback<>& onTap = {});

    /// Null empties the slot. The tag is the player card id, or the prop id.
    void showCard(const stCard* card);
    void showProp(int propId);

private:
    void show(int id, engine::Sprite* picture);

    Look m_look;
    engine::Callback<> m_onTap;
};

/// Makes a widget pulse, to show where the next choice will go.
void FlickerEffect(engine::Widget* widget, bool on);
bool IsFlickering(const engine::Widget* widget);
