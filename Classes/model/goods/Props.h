#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "Classes/model/Treasure.h"

/// The values of `Treasure::type` that the goods screens tell apart.
enum class PropType { Stamina = 4, Energy = 5, Tool = 7, Healing = 9, Reviving = 10, Piece = 13, Token = 14 };

inline PropType typeOf(const Treasure& prop) {
    return static_cast<PropType>(prop.type);
}

/// An entry of the backpack, with its definition.
struct HeldProp {
    Treasure prop;
    int count = 0;
};

/// The entries of these types, in the backpack's order. Those that have run out are among them.
std::vector<HeldProp> g_GetHeldProps(std::initializer_list<PropType> types);

/// What a treasure piece makes, and how many of it that takes. Each is -1 when the piece does not say.
struct PieceRecipe {
    int wholeId = -1;
    int needed = -1;

    /// From a piece's `param`, "<whole id>_<pieces needed>".
    explicit PieceRecipe(std::string_view param);
};
