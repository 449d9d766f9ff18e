#pragma once

// What the social pages have in common.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class LayoutBinder;
enum class eGiftType;

namespace social {

/// Above the hub and whatever it has opened.
inline constexpr int kPageZOrder = 2;
/// Of a dialog that lies within a page: ahead of the page's lists.
inline constexpr int kDialogTouchPriority = -1;

inline constexpr engine::Color3 kTabGold{236, 201, 38};
inline constexpr engine::Color3 kBrightGold{255, 219, 56};

/// Pictures in their frames, anchored at their bottom left. A negative icon gives the empty frame.
engine::Node* headPicture(int icon);
engine::Node* propPicture(int icon);
engine::Node* giftPicture(eGiftType type, int icon);

/// Puts a player's head into the corner of one of a layout's panels.
void addHead(const LayoutBinder& layout, const std::string& panel, int icon);

/// Gives a list's cell its size and its layout, which takes touches only within `list`, if there is one.
LayoutBinder loadCell(engine::Node& cell, engine::Size size, const std::string& path, engine::Node* list = nullptr);

/// The number that a text starts with: 0 without one, the largest int for one that is larger.
int typedNumber(const std::string& text);

}  // namespace social
