#pragma once

#include "Classes/logic/cards/CardForms.h"
#include "engine/widget/Widget.h"

class cCardSprite;
struct stCard;

/// A card's face for slots and previews: its picture, its quality mark, and its stars or its level.
/// The picture's bottom left corner lies at the widget's position, whatever the anchor. Until it is placed, that is
/// two thirds of its height above its parent's origin.
class cCardContentView : public engine::Widget {
public:
    /// Without a card, an empty place of the form's size.
    static cCardContentView* create(const stCard* card, eCardForm form, bool showStars);
    bool InitCard(const stCard* card, eCardForm form, bool showStars);
};

/// Marks the picture of a card that the current activity favours. Heads get no mark.
void AutoAddEliteIcon(const stCard* card, cCardSprite* picture, eCardForm form);
