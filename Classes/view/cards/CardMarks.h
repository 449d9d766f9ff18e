#pragma once

// The small things that screens put on card pictures.

#include <string>

#include "Classes/logic/cards/CardForms.h"

namespace engine {
class ImageView;
class Node;
class Sprite;
class Widget;
}  // namespace engine

class UIImageViewEx;

/// Such a card has a frame of its own, and the player is warned before giving it up.
constexpr bool g_IsPrecious(int qualityId) {
    return qualityId > 2;
}

/// The path of a quality's mark. A quality outside 0 to 5 gets the nearest.
std::string g_GetQualityImage(int qualityId);

/// A widget that shows a `cCardSprite` at its form's scale, centred on its position.
UIImageViewEx* g_CreateCardImage(uint32_t icon, eCardForm form, eCardBGForm bg = eCardBGForm::None);

/// Adds an image widget to a widget.
engine::ImageView* g_AddCardMark(engine::Widget& parent, const std::string& file, engine::Point position,
                                 engine::Point anchor, float scale = 1);
/// Adds a sprite to a node, centred on `position`; null when the file is missing.
engine::Sprite* g_AddCardMark(engine::Node& parent, const std::string& file, engine::Point position, float scale = 1);

/// Adds the mark named "Quality" at the left edge of a card's widget, with its top at `top`.
void g_AddQualityBadge(engine::Widget& card, int qualityId, float top = 15);
/// Adds a plate with the label "Level", from its bottom left corner.
void g_AddLevelBadge(engine::Widget& card, const std::string& text, engine::Point corner);
/// Adds a row of `maxStar` stars, of which the first `star` are filled.
void g_AddStars(engine::Node& parent, int star, int maxStar, engine::Point first, float pitch, float scale = 1);
