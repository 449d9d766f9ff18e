/*
 * Joins backpack entries with their prop definitions, and reads from a piece's parameter what it
 * makes.
 */
#include "Classes/model/goods/Props.h"

#include <algorithm>

#include "Classes/model/GameData.h"
#include "common/text/StringUtils.h"

std::vector<HeldProp> g_GetHeldProps(std::initializer_list<PropType> types) {
    std::vector<HeldProp> held;
    for (const Treasurepack& entry : g_GetBackpack()->packs) {
        const Treasure* prop = g_FindTreasure(entry.treasureId);
        // An entry whose definition is unknown is left out, since its type cannot be told.
        if (prop && std::ranges::count(types, typeOf(*prop)) > 0) held.push_back({*prop, entry.num});
    }
    return held;
}

PieceRecipe::PieceRecipe(std::string_view param) {
    const size_t split = param.find('_');
    if (split == std::string_view::npos) return;
    wholeId = nsCommon::StringToInt(param.substr(0, split));
    // "12_30" gives whole 12 and 30 needed; with a comma, as in "12_3,4", `needed` stays -1.
    if (param.find(',') == std::string_view::npos) needed = nsCommon::StringToInt(param.substr(split + 1));
}
