#pragma once

// The layout that shows one card in full. The pages that use it differ only in their buttons.

#include "tavixsupport/ui/layout/LayoutBinder.h"

struct stCard;

/// Loads the layout into a page, and wires its close and help buttons.
LayoutBinder g_LoadCardDetails(engine::WidgetLayer& page, int layoutTag);

/// Fills in picture, level, stats, skills and fates. The page's buttons are to hide while the skills are dragged.
void g_ShowCardDetails(const LayoutBinder& layout, const stCard& card, const engine::Callback<bool>& showButtons);
