#pragma once

#include "common/json/Json.h"
#include "engine/core/Geometry.h"

// Read-only pictures of a deployment. Each replaces what the widget holds.

namespace engine {
class Widget;
}
class cCardBag;

/// Only `Cards` draws anything.
enum class eDeploymentType { None = 0, Cards = 2 };

/// The player's main deployment. False without a widget, that deployment or its formation.
bool g_UpdateDeplomentNodeMe(engine::Widget* widget, engine::Size cellSize, eDeploymentType type);
/// Another player's, from an array of {"x", "y", "playerCardId"}.
bool g_UpdateDeplomentNodeOther(engine::Widget* widget, const cCardBag* bag, Json items, engine::Size cellSize,
                                eDeploymentType type);

/// The middle of a cell of the 5 by 3 grid that formations are drawn on. Row 0, the front, is at the top.
inline engine::Point formationCellCenter(int x, int y, engine::Size cell) {
    constexpr float kRows = 3;
    return {cell.width * (static_cast<float>(x) + 0.5f), cell.height * (kRows - static_cast<float>(y) - 0.5f)};
}
